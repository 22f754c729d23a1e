/*
 * Turns a small candy into a rolling effect: Roll takes the chip off the board first and then
 * launches the effect from the cell it stood on.
 */
#include "board/chips/CandyChip.h"

#include "board/cells/Slot.h"
#include "board/combinations/RollingCandies.h"
#include "board/spawn/SpawnStringBlock.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kCandyMakeSeconds = 0.58f;

}  // namespace

void CandyChip::ShowCreateEffect() {
    PlayMakeEffect(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMake),
                   GameMain::BlockDropDelayTime, kCandyMakeSeconds);
}

void CandyChip::CrushCandyChip() {
    ParentRemove();
    ReturnToPool();
}

void CandyChip::Roll(Side direction) {
    // Read first, because CrushCandyChip clears the chip's link to its cell.
    Slot* cell = GetSlot();
    CrushCandyChip();
    if (direction == Side::Null) {
        direction = Utils::straightSides[static_cast<std::size_t>(Random::Below(Utils::straightSides.size()))];
    }
    // A candy without a cell is removed and launches nothing.
    if (cell) RollingCandyEffect::Launch(SpawnStringBlockType::SmallCandyMixEffect, *cell, direction);
}

}  // namespace hm
