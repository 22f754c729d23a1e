/*
 * Changes scenes in a routine: cover the screen, put the old root away, bring in the new one, let
 * it show itself, uncover. The scene being left is noted in OldScene beforehand, because
 * CurrentScene is replaced on the way. dicAllSceneClass holds roots by type, so one that was only
 * switched off is shown again instead of loaded.
 */
#include "frame/SceneControlManager.h"

#include "economy/profile/PlayerDataManager.h"
#include "level/MapData.h"
#include "platform/audio/Audio.h"
#include "platform/render/SpritePages.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/events/EventSystem.h"
#include "play/GameMain.h"
#include "ui/overlays/UISceneLoading.h"
#include "ui/popups/PopupManager.h"

namespace hm {

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor) {
    if (newSceneType == CurrentSceneType) return;
    DisableInput();
    // Has to come before the routine, which puts away whatever is noted here.
    NoteSceneBeingLeft();
    StartRoutine(SwitchScene(newSceneType, sceneChangeEffect, fadeColor));
}

void SceneControlManager::ReloadGameScene() { StartRoutine(Reload()); }

void SceneControlManager::RemoveCurrentScene() {
    if (CurrentScene) CurrentScene->OnSceneHideStart();
    PutAway(CurrentScene, CurrentSceneType);
    CurrentScene = OldScene;
    CurrentSceneType = OldSceneType;
}

void SceneControlManager::SetFirstMapToolSet(SceneClass& mapToolSceneClass) {
    CurrentSceneType = SceneType::MapTool;
    // The entry is the way back to the editor: LoadAdditively has no branch for MapTool, so Arrive
    // can return only to a root still listed.
    CurrentScene = dicAllSceneClass[CurrentSceneType] = mapToolSceneClass;
}

Routine SceneControlManager::SwitchScene(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
    IsLoadingScene = true;
    // On the first load there is no fade-in and no scene to tell that it is being hidden.
    if (CurrentSceneType != SceneType::FirstLoad) {
        co_await Cover(newSceneType, effect, fadeColor);
        if (OldScene) OldScene->OnSceneHideStart();
    }
    PutAway(OldScene, OldSceneType);
    SpritePages::Shared().Clear();

    co_await Arrive(newSceneType);
    if (CurrentScene) {
        // A freshly loaded root has set only CurrentScene, so its type and its entry are recorded
        // here.
        dicAllSceneClass[newSceneType] = CurrentScene;
        CurrentSceneType = newSceneType;
        // The switch to the game that was just started carries out the remaining steps itself.
        if (SkipLobbyForNewPlayer()) co_return;
        co_await CurrentScene->OnSceneShow();
    }

    if (effect != SceneChangeEffect::None) co_await Uncover();
    if (MainEventSystem) MainEventSystem->SetEnabled(true);
    IsLoadingScene = false;
}

Routine SceneControlManager::Reload() {
    DisableInput();
    co_await Cover(SceneType::Game, SceneChangeEffect::Color, Color::Black());
    // Leaves the earlier scene both current and old. For a game entered from MapTool both types
    // then read MapTool, so the mark of a test play survives the reload.
    RemoveCurrentScene();
    NoteSceneBeingLeft();
    // No effect is asked for, because this routine covers and uncovers the screen itself.
    co_await SwitchScene(SceneType::Game, SceneChangeEffect::None, Color::Clear());
    co_await Uncover();
}

Routine SceneControlManager::Arrive(SceneType newSceneType) {
    if (const Ref<SceneClass> kept = dicAllSceneClass[newSceneType]) {
        // A kept root woke when it was first loaded, so it is made current by hand.
        CurrentScene = kept;
        CurrentSceneType = newSceneType;
        kept->gameObject().SetActive(true);
    } else {
        co_await LoadAdditively(newSceneType);
    }
}

// The new root makes itself current as it wakes.
Routine SceneControlManager::LoadAdditively(SceneType type) {
    if (type == SceneType::Game) {
        // The exchange returns the old flag, so the pool is loaded just once, ahead of the first
        // game scene.
        if (!std::exchange(isLoadGamePool, true)) co_await Scenes::LoadAsync("GamePool");
        co_await Scenes::LoadAsync("Game");
    } else if (type == SceneType::Lobby) {
        Audio::StopEffects();
        co_await Scenes::LoadAsync("Lobby");
    } else if (type == SceneType::Title) {
        Scenes::Load("Title");
    }
}

Routine SceneControlManager::Cover(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
    // Popups close even when the switch has no fade.
    PopupManager::Instance().CloseAllPopup(false);
    if (effect == SceneChangeEffect::None || !sceneChangeLoading) co_return;
    sceneChangeLoading->FadeIn(newSceneType, effect, {}, fadeColor == Color::Clear() ? Color::Black() : fadeColor);
    while (sceneChangeLoading->CurFadeState == UISceneLoading::FadeState::FadeIn) co_await NextFrame();
}

Routine SceneControlManager::Uncover() {
    if (!sceneChangeLoading) co_return;
    sceneChangeLoading->FadeOut();
    while (sceneChangeLoading->CurFadeState == UISceneLoading::FadeState::FadeOut) co_await NextFrame();
}

void SceneControlManager::PutAway(Ref<SceneClass> scene, SceneType type) {
    // Stands before the null check, so leaving the game stops the scheduler even if its root is
    // already gone.
    if (type == SceneType::Game) SecondScheduler::KillAll();
    if (!scene) return;
    scene->OnSceneHideEnd();
    if (scene->DontDestroyAtSceneChange) return scene->gameObject().SetActive(false);
    // Without this, the entry of a destroyed root would stay in the map that Arrive looks in.
    dicAllSceneClass.erase(type);
    scene->gameObject().Destroy();
}

// From the title scene, a player who has yet to beat the first level goes straight into it.
bool SceneControlManager::SkipLobbyForNewPlayer() {
    // Relies on SwitchScene having already set CurrentSceneType to the new scene.
    if (OldSceneType != SceneType::Title || CurrentSceneType != SceneType::Lobby) return false;
    if (PlayerDataManager::Instance().CurrentLevelNo != 1) return false;
    *MapData::main = MapData(1);
    GameMain::CompleteGameStart();
    LoadScene(SceneType::Game);
    return true;
}

void SceneControlManager::NoteSceneBeingLeft() {
    OldScene = CurrentScene;
    OldSceneType = CurrentSceneType;
}

void SceneControlManager::DisableInput() {
    // Remembered so that SwitchScene can turn the same event system on again at its end.
    MainEventSystem = EventSystem::Current();
    MainEventSystem->SetEnabled(false);
}

}  // namespace hm
