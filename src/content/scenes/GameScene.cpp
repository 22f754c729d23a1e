/*
 * Assembles the object tree of the scene "Game" and links its parts: cameras under one rig, the
 * level's components, the board's components, then backdrop and display. Registering merely stores
 * the builder under the scene's name. The links are plain fields set after creation, such as the
 * cameras handed to GameMain and ControlAssistant.
 */
#include "content/scenes/GameScene.h"

#include "board/BoardManager.h"
#include "board/idle/AnimationController.h"
#include "board/spawn/ContentAssistant.h"
#include "content/ui/GameHud.h"
#include "frame/scenes/SceneGame.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "play/AnimationAssistant.h"
#include "play/BoardCameraRig.h"
#include "play/ControlAssistant.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kBoardDepth = 0;
constexpr float kEffectDepth = 3;  // goal pieces fly over the display

void BuildGameScene(GameObject& root) {
    root.Add<SceneGame>().PoolGamePlayingTemplate = "PoolGamePlaying";

    GameObject& rig = root.AddChild("BoardCameras");
    rig.Add<BoardCameraRig>();
    // The two cameras split the work by layer: this one draws the default layer, and the effect
    // camera below draws the effects at a greater depth, hence later.
    Camera& boardCamera = rig.AddChild("MainCamera").Add<Camera>(kBoardDepth, LayerMask(Layer::Default));
    boardCamera.isMain = true;
    boardCamera.gameObject().Add<Camera2D>();

    GameObject& level = root.AddChild("Level");
    GameMain& game = level.Add<GameMain>();
    game.GameEffectCamera = rig.AddChild("EffectCamera").Add<Camera>(kEffectDepth, LayerMask(Layer::GameEffect));
    level.Add<ControlAssistant>().controlCamera = boardCamera;
    level.Add<AnimationAssistant>();

    GameObject& board = root.AddChild("Board");
    board.Add<ContentAssistant>();
    board.Add<BoardManager>();
    board.Add<AnimationController>();

    BuildGameBackdrop(root);
    // The display brings its own camera, which GameMain needs beside the effect camera.
    game.UIGameCamera = BuildGameHud(root);
}

}  // namespace

void RegisterGameScene() { Scenes::Register("Game", BuildGameScene); }

}  // namespace hm
