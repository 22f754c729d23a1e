#pragma once

namespace hm {

/// The scene that the game starts in.
inline constexpr const char* kBootScene = "FirstLoad";

/// Registers every scene and template of the game with the running application.
void RegisterContent();

}  // namespace hm
