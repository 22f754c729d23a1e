/*
 * Carries a press of the play button through to the game scene by way of the shared MapData::main.
 * OnPressStartLevel picks the player's current level, and StartLevel records it, builds its map
 * and asks for the scene.
 */
#include "frame/scenes/LobbyManager.h"

#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/storage/Preferences.h"
#include "play/GameMain.h"

namespace hm {

void LobbyManager::OnPressStartLevel() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    StartLevel(PlayerDataManager::Instance().CurrentLevelNo);
}

void LobbyManager::StartLevel(int level) {
    // The map is replaced before the scene is loaded, because SceneGame reads MapData::main when
    // it is shown.
    PlayerDataManager::Instance().lastPlayedLevel = level;
    *MapData::main = MapData(level);
    SceneControlManager::Instance().LoadScene(SceneType::Game);
    GameMain::CompleteGameStart();
}

Routine LobbyManager::processStageClearEffect() {
    co_await NextFrame();
    co_await NextFrame();
}

void LobbyManager::OnEnable() {
    StopAllRoutines();
    isInit = true;
    isFirstLoad = false;
}

void LobbyManager::Start() {
    constexpr const char* kKey = "FirstInstalledVersion";
    // The key is written just once, so later updates of the app leave the first version in place.
    if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, GlobalSetting::ConfigData->AppVersion);
}

}  // namespace hm
