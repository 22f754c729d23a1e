/*
 * Starts a level when the game scene is shown and clears it away in two stages when the scene is
 * hidden. MapData::main must hold the level before OnSceneShow runs.
 */
#include "frame/scenes/SceneGame.h"

#include "board/BoardManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "level/MapData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// A camera laid out for the editor's wide window must draw back to show the whole board.
void FitEditorCamera() {
    constexpr float kPixelsPerMeter = 0.7f;
    const Vec2 editorResolution(1900, 900);
    Camera2D* camera = Camera::Main() ? Camera::Main()->Get<Camera2D>() : nullptr;
    // The match is exact, so a camera with another target resolution than 1900 by 900 keeps its
    // scale.
    if (camera && camera->targetResolution == editorResolution) camera->SetOrthographicPixelsPerMeter(kPixelsPerMeter);
}

}  // namespace

Routine SceneGame::OnSceneShow() {
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    ObjPoolGamePlaying = Instantiate(PoolGamePlayingTemplate);
    if (SceneControlManager::Instance().OldSceneType == SceneType::MapTool) {
        // From the map tool the whole map is handed over, while the other branch passes the
        // level's gid alone.
        GameMain::main->StartProto(*MapData::main);
        FitEditorCamera();
    } else {
        GameMain::main->StartProto(MapData::main->gid);
    }
    co_await NextFrame();
}

void SceneGame::OnSceneHideStart() {
    BoardManager::main->RemoveBoard();
    for (const char* name : {"GameEffect", "Blocks"}) {
        // A pool is looked up by name and may not exist, in which case there is nothing to return.
        if (Pool* pool = Pools::Find(name)) pool->DespawnAll();
    }
}

void SceneGame::OnSceneHideEnd() {
    // The pool objects go at the end of hiding, after OnSceneHideStart has returned the pieces.
    // References that were never set are skipped.
    for (const auto& object : {ObjPoolGamePlaying, ObjPoolGameCharacterEffectMascot, ObjPoolGameCharacterEffectWitch}) {
        if (object) object->Destroy();
    }
}

}  // namespace hm
