#pragma once

#include <map>

#include "frame/MonoSingleton.h"
#include "frame/SceneClass.h"
#include "frame/SceneType.h"

namespace hm {

class EventSystem;
class UISceneLoading;

/// The only way from one scene to another. Input is off for the length of a switch.
class SceneControlManager final : public MonoSingleton<SceneControlManager> {
public:
    Ref<SceneClass> CurrentScene;
    SceneType CurrentSceneType = SceneType::None;
    bool IsLoadingScene = false;

    /// The scene left last. Its type stays readable: `MapTool` marks a level as a test play.
    Ref<SceneClass> OldScene;
    SceneType OldSceneType = SceneType::None;

    /// The fade panel. Without one, switches do not fade.
    Ref<UISceneLoading> sceneChangeLoading;

    /// Ignored when that scene is current. A clear colour fades through black.
    void LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect = SceneChangeEffect::Color,
                   Color fadeColor = Color::Clear());

    /// Fades out, makes the game scene anew with `MapData::main`, and fades in.
    void ReloadGameScene();

    /// Takes the current scene away and makes the one left before it current again, without showing it.
    void RemoveCurrentScene();

    /// For the level editor, which starts as the first scene.
    void SetFirstMapToolSet(SceneClass& mapToolSceneClass);

private:
    Routine SwitchScene(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor);
    Routine Reload();
    Routine Arrive(SceneType newSceneType);
    Routine LoadAdditively(SceneType type);
    Routine Cover(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor);
    Routine Uncover();
    void PutAway(Ref<SceneClass> scene, SceneType type);
    bool SkipLobbyForNewPlayer();
    void NoteSceneBeingLeft();
    void DisableInput();

    std::map<SceneType, Ref<SceneClass>> dicAllSceneClass;
    bool isLoadGamePool = false;
    Ref<EventSystem> MainEventSystem;
};

}  // namespace hm
