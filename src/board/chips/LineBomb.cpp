/*
 * Crushes a whole row or column, one cell per side at a time, starting next to the bomb.
 * DestroyChipFunction notes the cell and its jelly, shows the beam, takes the bomb out of its cell
 * and then waits for Sweep. Sweep moves two fronts apart, each of which remembers whether it has
 * met jelly. The bomb's own cell gets its hit last, just before the bomb returns to the pool.
 */
#include "board/chips/LineBomb.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/sound/SoundSFX.h"
#include "level/Beside.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kLineMakeSeconds = 0.5f;
constexpr float kBeamSeconds = 1.2f;
constexpr float kWindUpSeconds = 0.2f;
constexpr float kStepSeconds = 0.04f;

// One of the two ends of a sweep. It spreads jelly from the first painted cell on.
struct SweepFront {
    BoardPosition position;
    Side direction;
    bool paintsJelly;

    void Advance(int color) {
        position = Beside(position, direction);
        // A front that has left the board keeps stepping but hits nothing, so the two need not end
        // together.
        if (!position.IsOnBoard()) return;
        BoardManager& board = *BoardManager::main;
        // The flag is updated before the crush and never cleared. If the third cell is the first
        // with jelly, cells one and two are crushed without paint, and the third and all later
        // ones with it.
        if (const Slot* cell = board.GetSlot(position)) paintsJelly |= cell->IsPaintedJelly;
        board.SlotCrush(position.x, position.y,
                        {.scoreType = ScoreType::ChipCrushByItemBlock,
                         .fromCrushId = color,
                         .crushDir = direction,
                         .doPaintJelly = paintsJelly});
    }
};

}  // namespace

void LineBomb::ShowCreateEffect() {
    PlayMakeEffect(IsHorizontal() ? SpawnStringBlock::GetSpawnBlockObjectHBombMake(id)
                                  : SpawnStringBlock::GetSpawnBlockObjectVBombMake(id),
                   GameMain::BlockDropDelayTime, kLineMakeSeconds);
}

Routine LineBomb::DestroyChipFunction() {
    canMove = false;
    SetMatching(true);
    // Both values are read while the bomb still has a cell, because ParentRemove comes before
    // their use.
    const BoardPosition origin(GetSlot()->x, GetSlot()->y);
    const bool onJelly = GetSlot()->IsPaintedJelly;
    SoundSFX::PlayCap(Random::Cosmetic().Below(2) == 0 ? SFXIndex::HVBombRemoveRand1of2
                                                       : SFXIndex::HVBombRemoveRand2of2);
    HideSprites();
    // A bomb without a colour has no beam to wait for, so its sweep starts at once.
    if (id != kNoColor) {
        PlayEffect(IsHorizontal() ? SpawnStringEffect::GetSpawnEffectObjectHBombCrush(id)
                                  : SpawnStringEffect::GetSpawnEffectObjectVBombCrush(id),
                   kBeamSeconds);
        co_await Seconds(kWindUpSeconds);
    }

    ParentRemove();
    co_await Sweep(origin, onJelly);

    SetMatching(false);
    // The fronts start one step away and never hit this cell. The hit leaves out the chip.
    BoardManager::main->SlotCrush(origin.x, origin.y,
                                  {.scoreType = ScoreType::CrushItem4x1, .includeCrushChip = false});
    ReturnToPool();
}

// It takes the same time wherever it starts.
Routine LineBomb::Sweep(BoardPosition origin, bool onJelly) {
    const Side firstSide = IsHorizontal() ? Side::Left : Side::Top;
    SweepFront first{origin, firstSide, onJelly};
    SweepFront second{origin, Utils::MirrorSide(firstSide), onJelly};
    const int length = IsHorizontal() ? MapBoardData::width : MapBoardData::height;
    // The number of steps covers the line from one end to the other. On a line of 9 cells it is 8
    // steps, or 0.32 s, even from the middle, where both fronts are off the board after 4.
    for (int step = 1; step < length; ++step) {
        first.Advance(id);
        second.Advance(id);
        co_await Seconds(kStepSeconds);
    }
}

}  // namespace hm
