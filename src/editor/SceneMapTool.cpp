/*
 * Runs the editor's scene: it loads the configuration, resets the tool manager, and switches the
 * screen layout as the scene is enabled and disabled. Showing the scene again ends the test play.
 */
#include "editor/SceneMapTool.h"

#include "editor/MapToolManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "platform/render/Screen.h"
#include "platform/widgets/DebugConsole.h"
#include "ui/UIManager.h"

namespace hm {
namespace {

constexpr glm::ivec2 kTestPlayWindow(768, 1024);

}  // namespace

Routine SceneMapTool::OnSceneShow() {
    MapToolManager::Instance().EndTestGamePlay();
    co_return;
}

// Before any start step: the profile asks in its own whether this is the editor.
void SceneMapTool::Awake() { SceneControlManager::Instance().SetFirstMapToolSet(*this); }

void SceneMapTool::OnEnable() { Screen::SetLayout({.minimum = kScreenSize, .widens = true}); }

void SceneMapTool::OnDisable() {
    Screen::SetLayout({});
    Screen::SetResolution(kTestPlayWindow.x, kTestPlayWindow.y);
}

void SceneMapTool::Start() {
    DebugConsole::Run();
    // The configuration is loaded before the manager resets, and the loading screen goes only
    // after both are done.
    GlobalSetting::LoadConfigData();
    MapToolManager::Instance().Reset();
    UIManager::Instance().HideLoading();
}

}  // namespace hm
