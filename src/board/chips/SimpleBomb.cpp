/*
 * Crushes the cells around a bomb in nine short arms, all in one go. DestroyChipFunction saves the
 * position and the jelly state, waits a frame, returns the bomb to the pool and then calls
 * Explode. Explode walks each arm outwards through SlotCrush, which carries jelly along the arm,
 * and finishes with a hit on the bomb's own cell that leaves out the chip.
 */
#include "board/chips/SimpleBomb.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/sound/SoundSFX.h"
#include "platform/scene/Random.h"

namespace hm {
namespace {

constexpr float kBombMakeSeconds = 0.5f;
constexpr float kBlastSeconds = 1;

// A ray of the blast. Jelly spreads outwards along it.
struct BlastArm {
    int dx, dy, length;
};

// The centre, four straight arms of two cells and four diagonal ones of one cell make 1 + 8 + 4 =
// 13 cells. No cell occurs twice.
constexpr BlastArm kBlast[] = {{0, 0, 1}, {1, 0, 2},  {-1, 0, 2}, {0, 1, 2},  {0, -1, 2},
                               {1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1}};

}  // namespace

Side SimpleBomb::FindRollingDirection(int x, int y) {
    const Side horizontal = Utils::SideOfOffset(std::clamp(x, -1, 1), 0);
    const Side vertical = Utils::SideOfOffset(0, std::clamp(y, -1, 1));
    // The longer axis wins: (2, 1) gives the horizontal side, while (1, 1) draws between the two.
    if (std::abs(x) == std::abs(y)) return Random::Below(2) == 0 ? horizontal : vertical;
    return std::abs(x) > std::abs(y) ? horizontal : vertical;
}

void SimpleBomb::ShowCreateEffect() {
    PlayMakeEffect(SpawnStringBlock::GetSpawnBlockObjectBombMake(id), 0, kBombMakeSeconds);
}

Routine SimpleBomb::DestroyChipFunction() {
    canMove = false;
    SetMatching(true);
    // The position has to be saved here, since the blast comes after the bomb has left its cell.
    const BoardPosition origin(GetSlot()->x, GetSlot()->y);
    isPaintJellyRoot = GetSlot()->IsPaintedJelly;
    if (!isCandyMix) ParentRemove();

    co_await NextFrame();

    SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
    if (id != kNoColor) PlayEffect(SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(id), kBlastSeconds);
    SetMatching(false);
    ReturnToPool();
    // The position is passed in, but id and isPaintJellyRoot are still read from this object after
    // its return to the pool.
    Explode(origin.x, origin.y);
}

void SimpleBomb::Explode(int sx, int sy) {
    for (const auto [dx, dy, length] : kBlast) {
        // Each arm starts afresh from the bomb's own jelly, so jelly met on one arm does not carry
        // over to the next.
        isPaintJelly = isPaintJellyRoot;
        for (int i = 1; i <= length; ++i) SlotCrush(sx + dx * i, sy + dy * i, dx * i, dy * i);
    }
    BoardManager::main->SlotCrush(sx, sy, {.scoreType = ScoreType::CrushItem5x1, .includeCrushChip = false});
}

void SimpleBomb::SlotCrush(int x, int y, int offsetX, int offsetY) {
    if (!BoardPosition(x, y).IsOnBoard()) return;
    BoardManager& board = *BoardManager::main;
    // This comes before the crush, so the first jelly cell on an arm is painted too, as are those
    // beyond it.
    if (const Slot* cell = board.GetSlot(x, y)) isPaintJelly |= cell->IsPaintedJelly;
    board.SlotCrush(x, y,
                    {.scoreType = ScoreType::ChipCrushByItemBlock,
                     .fromCrushId = id,
                     .crushDir = FindRollingDirection(offsetX, offsetY),
                     .doPaintJelly = isPaintJelly});
}

}  // namespace hm
