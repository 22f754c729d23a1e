/*
 * Takes pieces off the board at an exit cell. Both kinds poll CollectAtExit from Update; it checks
 * the cell and the game state, lowers the goal's remaining count and starts the kind's own
 * CollectChip. BringDownChip holds its cell for half a second and then sends a picture to the
 * counter, while OreoCracker frees its cell without that wait.
 */
#include "board/chips/BringDownChip.h"

#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "platform/scene/Pool.h"
#include "play/AnimationAssistant.h"
#include "play/GameMain.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

constexpr float kSwallowSeconds = 0.5f;

}  // namespace

void ExitingChip::CollectAtExit() {
    const Slot* cell = GetSlot();
    if (destroing || !cell || !cell->bringDownEndSlot) return;
    if (!GameMain::main->isPlaying || AnimationAssistant::main->Swaping()) return;
    // Set before the routine starts: it keeps later Updates from counting the piece again and
    // stops its fall.
    destroing = true;
    --GameMain::main->targetBringDownRemainCount;
    StartRoutine(CollectChip());
}

void BringDownChip::Update() {
    Chip::Update();
    // Waits for the landing, so the picture starts from a piece at rest.
    if (!move) CollectAtExit();
}

// The item keeps the board busy until its picture has had the time to reach the counter.
Routine BringDownChip::CollectChip() {
    GameMain::main->PrevThrowCollectItem(CollectBlockType::BringDown);
    canMove = false;
    // The paired false comes from OnDespawned, when the pool takes the chip back.
    SetMatching(true);
    HideSprites();
    // Read while the chip still has its cell; ParentRemove below clears it.
    const Vec3 exit = GetSlot()->transform().Position();
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectLight), exit,
               kSwallowSeconds);
    const Ref<GameObject> picture =
        PlaceAt(SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow(static_cast<int>(spriteType)), exit);
    if (picture) Utils::SetLayers(*picture, gameObject().layer);

    co_await Seconds(kSwallowSeconds);
    canMove = true;
    ParentRemove();

    co_await NextFrame();
    BlocksPool().Despawn(gameObject(), FlyToCounter(picture.get()));
}

float BringDownChip::FlyToCounter(GameObject* picture) {
    float seconds = 0;
    if (picture) {
        const Vec3 counter = CPanelGameUI::Instance().GetCollectObjectGameCameraPosition(CollectBlockType::BringDown);
        seconds = GameMain::CalculateThrowingTime(picture->transform().Position(), counter);
        if (GameObject* trail = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail)) {
            Utils::SetLayers(*picture, trail->layer);
            GameEffectPool().Despawn(*AttachTo(trail, *picture), seconds);
        }
    }
    // Called without a picture too, and the flight then takes 0 seconds.
    GameMain::main->ThrowCollectItem(picture, CollectBlockType::BringDown, 0, &GameEffectPool());
    return seconds;
}

void OreoCracker::Update() {
    Chip::Update();
    CollectAtExit();
}

Routine OreoCracker::CollectChip() {
    ParentRemove();
    co_await NextFrame();
    GameMain::main->DecreaseCollect(CollectBlockType::OreoCracker, true);
    ReturnToPool();
}

}  // namespace hm
