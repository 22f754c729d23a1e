/*
 * Scenes and scene-change effects both count from 0, with None at -1.
 */
#pragma once

namespace hm {

enum class SceneType { None = -1, FirstLoad, Title, Lobby, Game, MapTool, LevelTestTool };

enum class SceneChangeEffect { None = -1, Color };

}  // namespace hm
