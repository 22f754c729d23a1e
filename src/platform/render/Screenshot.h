#pragma once

#include <filesystem>

#include "platform/render/Texture.h"

namespace hm {

/// The running application's scene as it stands, at the size of its device's window. It needs no display.
/// For another size, set `HeadlessDevice::windowSize` and run a frame first.
Pixels TakeScreenshot();
inline void SaveScreenshot(const std::filesystem::path& pngFile) { TakeScreenshot().SavePng(pngFile); }

/// The draw calls that the scene takes as it stands. Nothing is painted.
int CountDrawCalls();

}  // namespace hm
