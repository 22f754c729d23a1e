/*
 * Turns two swapped pieces into one effect that sits in the target cell as a chip while its attack
 * runs. Mix looks up the pair, pauses both cells, places the pooled effect and starts it. Derived
 * effects call Begin, then Strike for each hit, StrikeOwnFloor and at last Finish. destroingLock
 * keeps the effect out of the pool until Finish, and OnDespawned frees whatever cells and drop
 * lock it still holds.
 */
#include "board/combinations/BombMixEffect.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/sound/SoundSFX.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kOriginPauseSeconds = 0.24f;
constexpr float kCandyFusionDelay = 0.2f;

struct Recipe {
    BombPair pair;
    SpawnStringBlockType effect;
};

const Recipe* FindRecipe(BombPair pair) {
    using enum ChipType;
    using Effect = SpawnStringBlockType;
    // Each pair is listed in one order only, because BombPair compares equal both ways round:
    // SimpleChip with RainbowBomb finds the RainbowBomb entry.
    static constexpr Recipe data[] = {
        {{SimpleBomb, SimpleBomb}, Effect::SimpleSimpleMixEffect},
        {{VBomb, VBomb}, Effect::HVBombMixEffect},
        {{HBomb, HBomb}, Effect::HVBombMixEffect},
        {{HBomb, VBomb}, Effect::HVBombMixEffect},
        {{VBomb, SimpleBomb}, Effect::SimpleVBombMixEffect},
        {{HBomb, SimpleBomb}, Effect::SimpleHBombMixEffect},
        {{RainbowBomb, SimpleChip}, Effect::RainbowChipMixEffect},
        {{RainbowBomb, RainbowBomb}, Effect::RainbowRainbowMixEffect},
        {{RainbowBomb, SimpleBomb}, Effect::RainbowSimpleMixEffect},
        {{RainbowBomb, HBomb}, Effect::RainbowHBombMixEffect},
        {{RainbowBomb, VBomb}, Effect::RainbowVBombMixEffect},
        {{CandyChip, CandyChip}, Effect::LargeCandyMixEffect},
        {{CandyChip, HBomb}, Effect::SmallCandyHVBombMixEffect},
        {{CandyChip, VBomb}, Effect::SmallCandyHVBombMixEffect},
        {{CandyChip, SimpleBomb}, Effect::SmallCandySimpleBombMixEffect},
        {{CandyChip, RainbowBomb}, Effect::SmallCandyRainbowBombMixEffect},
    };
    // The result points into static data, so it stays valid after the call.
    const Recipe* found = std::ranges::find(data, pair, &Recipe::pair);
    return found == std::end(data) ? nullptr : found;
}

void PlayFusionSound(BombPair pair) {
    // This one pair sounds 0.2 s later than the rest.
    if (pair.CompareTo(ChipType::SimpleBomb, ChipType::CandyChip)) {
        SoundSFX::Play(SFXIndex::Fusion, false, kCandyFusionDelay);
    } else {
        SoundSFX::PlayCap(SFXIndex::Fusion);
    }
}

}  // namespace

bool BombMixEffect::ContainsPair(BombPair pair) { return FindRecipe(pair) != nullptr; }

void BombMixEffect::Mix(BombPair pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
    const Recipe* recipe = FindRecipe(pair);
    // An unknown pair or an absent cell ends the call before anything on the board has changed.
    if (!recipe || !slot || !slotFrom) return;
    Slot& cell = *slot->slot;
    Slot& origin = *slotFrom->slot;
    // Jelly under either piece spreads to both cells. It has to happen before the effect starts,
    // because TakeCell reads the jelly of the cell to decide whether the strikes paint.
    if (cell.IsPaintedJelly || origin.IsPaintedJelly) {
        cell.PaintJelly(true);
        origin.PaintJelly(true);
    }

    GameObject* object = SpawnStringBlock::GetSpawnBlockObject(recipe->effect);
    if (!object) return;
    BombMixEffect& effect = *object->Get<BombMixEffect>();
    // The effect remembers both cells so that ResumeCells can undo the two pauses below, however
    // the effect ends.
    effect.lockGravitySlot = cell;
    effect.lockGravitySlotFrom = origin;
    cell.PauseGravity(0);
    origin.PauseGravity(0);
    slot->SetChip(&effect);
    effect.transform().SetLocalPosition(Vec3(0));
    // The colours must be in place before StartMixEffect, since the attack reads them.
    effect.id = effect.targetId = targetId;
    effect.subId = subId;
    effect.StartMixEffect();
    PlayFusionSound(pair);
    // This follows the start, so an override can rely on the attack having been launched.
    effect.AfterMix(swapDirection);
}

void BombMixEffect::AfterMix(Side) {
    // The reference may have been cleared by an effect that has already ended.
    if (lockGravitySlotFrom) lockGravitySlotFrom->PauseGravity(kOriginPauseSeconds);
}

void BombMixEffect::OnSpawned() {
    Chip::OnSpawned();
    // Set on every spawn, because the last use left it released by Finish.
    destroingLock = true;
    id = targetId = subId = kNoColor;
}

void BombMixEffect::OnDespawned() {
    Chip::OnDespawned();
    // Only the effect that set the drop lock lifts it; one that never did leaves another's lock
    // alone.
    if (holdsDropLock_) LockDrop(false);
    ResumeCells();
}

void BombMixEffect::ResumeCells() {
    // Each reference is cleared before its cell is resumed, so a second call does nothing.
    if (const auto cell = std::exchange(lockGravitySlot, nullptr)) cell->ResumeGravity();
    if (const auto cell = std::exchange(lockGravitySlotFrom, nullptr)) cell->ResumeGravity();
}

Routine BombMixEffect::DestroyChipFunction() {
    while (destroingLock) co_await NextFrame();
    ReturnToPool();
}

void BombMixEffect::Finish() {
    // Released first, so that the routine started next passes its wait at once and returns the
    // effect.
    destroingLock = false;
    StartRoutine(DestroyChipFunction());
}

bool BombMixEffect::TakeCell() {
    const Slot* cell = GetSlot();
    if (!cell) return false;
    transform().SetPosition(cell->transform().Position());
    // The position and jelly are copied, so strikes still work after the effect has left its cell.
    sx = cell->x;
    sy = cell->y;
    onJelly = cell->IsPaintedJelly;
    return true;
}

Routine BombMixEffect::Begin() {
    while (!TakeCell()) co_await NextFrame();
    // This stays set until the derived attack calls SetMatching(false), which each must do before
    // it finishes.
    SetMatching(true);
    GameMain::main->EventCounter();
}

void BombMixEffect::LockDrop(bool locked) {
    holdsDropLock_ = locked;
    // A despawn can come when there is no GameMain; the effect's own flag is still updated.
    if (GameMain::main) GameMain::main->isLockDrop = locked;
}

bool BombMixEffect::Strike(int x, int y, Side direction) const {
    // Callers may aim past the edge without checking; the result tells them whether the strike
    // landed on the board.
    if (!BoardPosition(x, y).IsOnBoard()) return false;
    BoardManager::main->SlotCrush(x, y,
                                  {.scoreType = ScoreType::ChipCrushByItemBlock,
                                   .fromCrushId = id,
                                   .crushDir = direction,
                                   .doPaintJelly = onJelly,
                                   .subId = subId});
    return true;
}

void BombMixEffect::StrikeOwnFloor(ScoreType scoreType) const {
    // Leaving out the chip keeps this hit from the effect itself, which still may be the chip of
    // the cell.
    BoardManager::main->SlotCrush(sx, sy, {.scoreType = scoreType, .includeCrushChip = false});
}

}  // namespace hm
