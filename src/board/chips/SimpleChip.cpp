/*
 * Runs the crush of a plain chip and the colour change of a chameleon. A chameleon is a plain chip
 * with a subtype and an idle effect attached by SetPowerupChameleon. DoDynamic starts ChangeColor,
 * which does not recolour this chip but asks the board to put a new chameleon on its cell. Chips
 * are reused, so OnDespawned has to strip the chameleon state again.
 */
#include "board/chips/SimpleChip.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/idle/AnimationController.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kBurstSeconds = 1;
constexpr int kBonusMoves = 5;

constexpr Vec3 kChameleonIdleAngles{-20, 0, 0};
constexpr float kChameleonIdleScale = 35;
constexpr Vec3 kChameleonChangeOffset{0, -22, 0};
constexpr Vec3 kChameleonChangeAngles{0, 180, 0};
constexpr float kChameleonRevealSeconds = 0.4f;  // The new colour shows this long before the change effect ends.

}  // namespace

// The cell stays occupied while the burst plays, so the chips above wait before they fall.
Routine SimpleChip::DestroyChipFunction() {
    canMove = false;
    SetMatching(true);
    // The moves are granted at the start of the crush, before the wait.
    if (increaseMoveCount) GameMain::main->IncreaseMoveCount(kBonusMoves);
    HideSprites();
    PlayEffect(SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(id), kBurstSeconds);

    co_await Seconds(GameMain::BlockDropDelayTime);

    ParentRemove();
    SetMatching(false);
    ReturnToPool();
}

void SimpleChip::OnDespawned() {
    Chip::OnDespawned();
    subType = SimpleChipSubType::None;
    // The idle effect belongs to another pool than the chip. It is handed back separately, or it
    // would still hang on the chip at its next use.
    if (ObjChameleonIdle) GameEffectPool().Despawn(*ObjChameleonIdle);
    ObjChameleonIdle = nullptr;
}

void SimpleChip::SetPowerupChameleon() {
    aniType = IdleAnimationType::Chameleon;
    subType = SimpleChipSubType::Chameleon;
    ObjChameleonIdle =
        AttachTo(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipIdle), gameObject());
    // Without an effect object the chip is still a chameleon, since its type fields are already
    // set.
    if (!ObjChameleonIdle) return;
    ObjChameleonIdle->transform().SetLocalEulerAngles(kChameleonIdleAngles);
    ObjChameleonIdle->transform().SetLocalScale(kChameleonIdleScale);
    // With no loop registered for this type, the particles rest until PlayIdleAnimation starts
    // them.
    if (!AnimationController::Instance().IsRegistedLoopAnimation(aniType)) StillParticles(*ObjChameleonIdle);
}

void SimpleChip::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
    if (ObjChameleonIdle) Utils::PlayChildrenParticleSystem(*ObjChameleonIdle);
}

void SimpleChip::DoDynamic() {
    // Other chips ignore the call, so it can be made on a chip of either subtype.
    if (subType == SimpleChipSubType::Chameleon) StartRoutine(ChangeColor());
}

Routine SimpleChip::ChangeColor() {
    // The change is counted as it starts, even if the chip has lost its cell by the time the new
    // colour is due.
    ++GameMain::main->chameleonColorChanged;
    if (GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipAction)) {
        ShowEffect(effect, transform().Position() + kChameleonChangeOffset, chameleonChangeDelay);
        effect->transform().SetEulerAngles(kChameleonChangeAngles);
    }
    SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);

    // With the default delay of 1 s, the replacement comes after 0.6 s.
    co_await Seconds(chameleonChangeDelay - kChameleonRevealSeconds);

    BoardManager& board = *BoardManager::main;
    // The present colour is excluded, so the change is always visible.
    const int color = board.boardData->GetRandomChipExceptOneColor(id);
    // The chip may have left its cell during the wait; then there is nothing to replace.
    if (const Slot* cell = GetSlot()) board.AddPowerup(cell->x, cell->y, Powerup::Chameleon, color);
}

}  // namespace hm
