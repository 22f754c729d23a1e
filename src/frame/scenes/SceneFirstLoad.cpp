/*
 * Runs the boot steps in a fixed order and ends by asking for the lobby scene.
 */
#include "frame/scenes/SceneFirstLoad.h"

#include "economy/ads/AdNetworkManager.h"
#include "frame/DatabaseHandler.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/tables/GameDataLoadManager.h"
#include "platform/scene/Time.h"
#include "ui/UIManager.h"

namespace hm {

void SceneFirstLoad::Awake() {
    SceneClass::Awake();
    Main::OnAppStart();
}

void SceneFirstLoad::Start() {
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    // Comes early because ConfigData holds built-in defaults until then, and later code stores the
    // version from it.
    GlobalSetting::LoadConfigData();

    SceneControlManager& scenes = SceneControlManager::Instance();
    // The boot scene enters itself as the current one before MoveToLobbyScene reads the scene
    // type.
    scenes.CurrentScene = this;
    scenes.CurrentSceneType = SceneType::FirstLoad;

    AdNetworkManager::Instance().AdNetworkInit();
    UIManager::Instance().HideCoinCurrentMenuLayer();
    GameDataLoadManager::Instance().StartLoadData();
    GameDataLoadManager::Instance().MoveToLobbyScene();
}

}  // namespace hm
