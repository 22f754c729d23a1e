/*
 * Shows a level's number and starts that level from the play button. SetPopupLevelStart has to be
 * called first, because the button uses the number stored there.
 */
#include "ui/popups/level/PopupGameStart.h"

#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {

void PopupGameStart::OnEnable() {
    transform().SetLocalScale(1);
    Popup::OnEnable();
}

void PopupGameStart::SetPopupLevelStart(int level) {
    constexpr int kLevelsBetweenStarterPacks = 40;
    nStartLevel = level;
    TextLevel->text = "Level " + std::to_string(level);

    const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
    // Inside the game scene, a player who has not paid gets the starter pack on top at multiples
    // of 40, such as levels 40 and 80.
    if (inLevel && !PlayerDataManager::Instance().IsPayUser() && level % kLevelsBetweenStarterPacks == 0) {
        PopupManager::Instance().Open(PopupType::PopupStarterPack,
                                      {.enableBackCloseButton = true, .enableOverlapPopup = true});
    }
}

void PopupGameStart::OnEventButtonGamePlay(bool /*forceStart*/) {
    // Starting the level is not a dismissal, so the close callback is dropped before closing.
    eventClose = {};
    OnEventClose();
    // The level number and map data are replaced before the scene loads, so that it finds the new
    // level.
    PlayerDataManager::Instance().lastPlayedLevel = nStartLevel;
    *MapData::main = MapData(nStartLevel);
    SceneControlManager& scenes = SceneControlManager::Instance();
    scenes.CurrentSceneType == SceneType::Lobby ? scenes.LoadScene(SceneType::Game) : scenes.ReloadGameScene();
    GameMain::CompleteGameStart();
}

void PopupGameStart::SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) {
    SetAdCompletedStepReached(step);
    ReportFunnel(beforeLife, step, AdRewardType::PlayWithItem, 1, accessedBy);
}

}  // namespace hm
