#pragma once

#include <string>
#include <vector>

namespace hm {

inline constexpr const char* kEditorScene = "MapTool";

/// Registers the game's content, the editor's scene and the developer scenes.
void RegisterEditorContent();

/// The scenes that the editor program can start in, its own first.
std::vector<std::string> EditorSceneNames();

}  // namespace hm
