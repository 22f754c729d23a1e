#include "editor/SceneMapTool.h"

#include "editor/MapToolManager.h"
#include "editor/menus/MapToolTopMenu.h"
#include "frame/SceneControlManager.h"
#include "platform/render/Screen.h"
#include "ui/UIManager.h"

namespace hm {
namespace {

constexpr glm::ivec2 kEditingWindow(2048, 1536), kTestPlayWindow(768, 1024);

}  // namespace

Routine SceneMapTool::OnSceneShow() {
    MapToolManager::Instance().EndTestGamePlay();
    co_return;
}

void SceneMapTool::OnEnable() {
    Screen::SetLayout({.minimum = kScreenSize, .widens = true});
    Screen::SetResolution(kEditingWindow.x, kEditingWindow.y);
}

void SceneMapTool::OnDisable() {
    Screen::SetLayout({});
    Screen::SetResolution(kTestPlayWindow.x, kTestPlayWindow.y);
}

void SceneMapTool::Start() {
    SceneControlManager::Instance().SetFirstMapToolSet(*this);
    MapToolManager::Instance().Reset();
    UIManager::Instance().HideLoading();
}

}  // namespace hm
