/*
 * Runs a chip's life between two stays in the pool: its spawn, its tie to a cell, its crush and
 * its return. HideChip goes through ParentRemove and ReturnToPool, and OnDespawned gives back what
 * the chip still holds of the controller's shared counters and locks. `destroing` guards against a
 * second removal within one life, and OnSpawned clears it. Delayed steps go through
 * StartOnSecondScheduler, whose handles are stopped when the chip returns to the pool.
 */
#include "board/chips/Chip.h"

#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/CandyChip.h"
#include "board/combinations/BombMixEffect.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/Utils.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "play/AnimationAssistant.h"
#include "play/GameMain.h"

namespace hm {

void Chip::Awake() { aniController = Get<Animator>(); }

void Chip::OnSpawned() {
    velocity = 1;
    movementID = 0;
    move = canMove = true;
    isMatching = destroing = isCombineBomb = isMuteki = false;
    isBouncePlaying = isPlayingClickAnimation = isCandyMix = isLockOnCrowMove = false;
    targetAttakMagicCrow = nullptr;
    impulse = Vec3(0);
    trail_ = {};
    transform().SetLocalScale(baseScale);
    ShowSprites();
    // Goes with `move` set above; Land or OnDespawned takes the count back.
    if (GameMain::main) ++GameMain::main->gravity;
}

void Chip::OnDespawned() {
    // Stopped first, so that no delayed crush reaches the chip in its next life.
    for (const RoutineHandle& routine : secondSchedulerRoutines_) routine.Stop();
    secondSchedulerRoutines_.clear();
    // Together with a new event this voids the chips' fall trails, which opens the cells they have
    // left again.
    ++removals_;
    isBouncePlaying = false;
    if (isMatching) SetMatching(false);
    // A chip that has landed was already subtracted by Land, hence the test on `move`.
    if (std::exchange(move, false) && GameMain::main) --GameMain::main->gravity;
    if (std::exchange(locksDropForHint_, false) && GameMain::main) GameMain::main->isLockDrop = false;
    ParentRemove();
    transform().SetLocalScale(baseScale);
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = Color::White();
}

void Chip::StartOnSecondScheduler(Routine routine) {
    std::erase_if(secondSchedulerRoutines_, [](const RoutineHandle& other) { return !other.IsRunning(); });
    secondSchedulerRoutines_.push_back(SecondScheduler::Start(*this, std::move(routine)));
}

void Chip::ShowCreateEffect() {
    transform().SetLocalScale(baseScale);
    HideSprites();
}

void Chip::HideSprites() { Utils::DisableAllSpriteRenderer(&gameObject()); }
void Chip::ShowSprites() { Utils::EnableAllSpriteRenderer(&gameObject()); }

GameObject* Chip::PlayEffect(GameObject* effect, float seconds) {
    return ShowEffect(effect, transform().Position(), seconds);
}

void Chip::ReturnToPool() { BlocksPool().Despawn(gameObject()); }

Slot* Chip::GetSlot() const {
    const SlotForChip* holder = parentSlot.get();
    return holder ? holder->slot : nullptr;
}

void Chip::ParentRemove() {
    // The cell may already hold another chip, which must stay.
    if (parentSlot && parentSlot->chip == this) parentSlot->chip = nullptr;
    parentSlot = nullptr;
}

void Chip::SetMatching(bool value) {
    isMatching = value;
    if (GameMain* game = GameMain::main.get()) game->matching = std::max(0, game->matching + (value ? 1 : -1));
}

void Chip::SetMutekiTime(float sec) {
    isMuteki = true;
    mutekiDurationTime = 0;
    mutekiSetTime = sec;
}

void Chip::Swap(Side side) {
    const Slot* neighbour = parentSlot ? (*parentSlot)[side] : nullptr;
    if (neighbour) AnimationAssistant::main->SwapTwoItem(this, neighbour->GetChip(), side);
}

void Chip::CommonCrush(bool enableCollect) {
    if (enableCollect && id >= 0) GameMain::main->DecreaseCollectCandy(transform().Position(), id);
}

Routine Chip::DestroyChipFunction() { co_return; }

void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
    const Slot* cell = GetSlot();
    // An indestructible chip ends here, before the block over it would be hit.
    if (!destroyable || destroing || !cell) return;
    StopBounceEffect();
    // A block that is already breaking no longer shields the chip.
    if (!ignoreBlockCrush && cell->block && !cell->block->destroying) return cell->block->BlockCrush(fromCrushId, -1);
    if (chipType == ChipType::BringDown) return;
    if (chipType == ChipType::RainbowBomb) return FireRainbow(fromCrushId);
    if (auto* candy = dynamic_cast<CandyChip*>(this)) return candy->Roll(crushDir);

    destroing = true;
    CommonCrush(true);
    swapDirection = SwapDiagonalType::None;
    StartRoutine(DestroyChipFunction());
    GameMain::main->PlaySoundBlockRemove();
}

void Chip::FireRainbow(int colorId) {
    // Cell and position are taken before HideChip, which unlinks the chip and returns it to the
    // pool.
    Slot& cell = *GetSlot();
    const Vec3 position = transform().Position();
    HideChip(true);

    GameObject* object = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect);
    if (!object) return;
    BombMixEffect& effect = *object->Get<BombMixEffect>();
    cell.SetChip(&effect);
    // Keeps RunDrop from moving the effect.
    effect.canMove = false;
    effect.transform().SetPosition(position);
    effect.targetId = colorId;
    effect.StartMixEffect();
}

void Chip::DestroyChip(float delayTime, bool showScoreEffect) {
    StartOnSecondScheduler(DelayedDestroy(delayTime, showScoreEffect));
}

Routine Chip::DelayedDestroy(float delayTime, bool showScoreEffect) {
    co_await Seconds(delayTime);
    // Looked up after the wait, as the chip may have moved or lost its cell meanwhile.
    const Slot* cell = GetSlot();
    if (showScoreEffect && cell) BoardManager::main->SetScore(cell->x, cell->y, ScoreType::ChipCrushByItemBlock, id, 0);
    DestroyChip(kNoColor, Side::Null, false);
}

void Chip::HideChip(bool enableCollect) {
    if (std::exchange(destroing, true)) return;
    CommonCrush(enableCollect);
    ParentRemove();
    ReturnToPool();
}

void Chip::CombineBomb(int toX, int toY) {
    // Stops RunDrop, which would otherwise pull the chip back to its cell against the tween.
    isCombineBomb = true;
    CommonCrush(true);
    Tweens::Move(gameObject(), BoardManager::main->GetSlotPosition(toX, toY), GameMain::BlockDropDelayTime);
    StartOnSecondScheduler(WaitCombine());
}

Routine Chip::WaitCombine() {
    co_await Seconds(GameMain::BlockDropDelayTime);
    // Frees the cell even if HideChip returns early for a chip that is already being destroyed.
    ParentRemove();
    // False, since CombineBomb has already counted the colour.
    HideChip(false);
}

}  // namespace hm
