#pragma once

#include <string>
#include <vector>

#include "editor/EditorTools.h"

namespace hm {

class GameObject;
class MapToolManager;

/// The parts of the editor's scene. Each builds under its parent and hands the manager what that needs of it.
namespace EditorParts {

void BuildTopBar(GameObject& desk, MapToolManager& manager);
void BuildOptionPanel(GameObject& canvas, GameObject& desk, MapToolManager& manager);
void BuildBoard(GameObject& desk, MapToolManager& manager);
void BuildPalette(GameObject& desk, MapToolManager& manager);

void BuildDropTab(GameObject& panel, MapToolManager& manager);
void BuildSlotTab(GameObject& panel, MapToolManager& manager);
void BuildDirectionTab(GameObject& panel, MapToolManager& manager);
void BuildBlockTab(GameObject& panel, MapToolManager& manager);
void BuildObstacleTab(GameObject& panel, MapToolManager& manager);
void BuildModeTab(GameObject& panel, MapToolManager& manager);
void BuildCollectTab(GameObject& panel, MapToolManager& manager);

void BuildMovingMenu(GameObject& panel, MapToolManager& manager);
void BuildRotationMenu(GameObject& panel, MapToolManager& manager);
void BuildGeneratorMenu(GameObject& panel, MapToolManager& manager);
void BuildGeneratorSpecialMenu(GameObject& panel, MapToolManager& manager);
void BuildRescueFigureList(GameObject& panel);

void RegisterBoardTemplates();
void RegisterGeneratorRows();
void RegisterDeveloperScenes();
std::vector<std::string> DeveloperSceneNames();

/// The width of what a tab's panel holds.
inline constexpr float kPanelWidth = 456;

}  // namespace EditorParts
}  // namespace hm
