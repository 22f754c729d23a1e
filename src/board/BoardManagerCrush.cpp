/*
 * Carries a hit on one cell through its floor, chip, block and neighbours, and gives the points
 * for it. SlotCrush is the entry: it tells the moving and rotating sections, then calls CrushChip
 * and ends with BlockCrush, whose answer it returns. DelaySlotCrush does the same after a wait.
 * The canBeCrush flag of a cell stops the hit for chip and block alike.
 */
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "board/score/ScoreManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// In jelly levels the floor is painted, and only if the hit asks for it. In all others the rock
// candy is hit.
void CrushFloor(Slot& cell, bool doPaintJelly) {
    if (MapData::main->target != GoalTarget::Jelly) {
        cell.RockCandyCrush();
    } else if (doPaintJelly) {
        cell.PaintJelly(true);
    }
}

// A line bomb that is reached along its own line fires across it.
Powerup TurnedBy(const Chip& chip, Side crushDir) {
    if (chip.chipType == ChipType::HBomb && (crushDir == Side::Left || crushDir == Side::Right)) {
        return Powerup::ColorVBomb;
    }
    if (chip.chipType == ChipType::VBomb && (crushDir == Side::Top || crushDir == Side::Bottom)) {
        return Powerup::ColorHBomb;
    }
    return Powerup::None;
}

}  // namespace

bool BoardManager::SlotCrush(int x, int y, CrushHit hit) {
    // The sections are told before the cell is looked at, so a cell that cannot be crushed still
    // triggers them.
    for (auto& section : boardData->listMovingSlot) section.CheckTriggerCrushSlot(x, y);
    for (auto& section : boardData->listRotationSlot) section.CheckTriggerCrushSlot(x, y);

    if (Slot* cell = GetSlot(x, y)) {
        if (!cell->canBeCrush) return false;
        if (!cell->block) {
            CrushFloor(*cell, hit.doPaintJelly);
        } else if (MapData::IsBlockTypeIncludingChip(cell->block->blockType)) {
            // A hit on a block that holds a chip does not spread to the neighbours, even if the
            // block is gone by the time BlockCrush looks. The hit is a copy, so the caller's stays
            // unchanged.
            hit.radius = false;
        }
        if (hit.includeCrushChip) CrushChip(*cell, hit);
    }
    return BlockCrush(x, y, hit.radius, hit.fromCrushId, hit.subId);
}

void BoardManager::CrushChip(Slot& cell, const CrushHit& hit) {
    const Chip* chip = cell.GetChip();
    if (!chip || chip->isMuteki) return;
    SetScore(cell.x, cell.y, hit.scoreType, 0, hit.addScoreBlockCount);
    // An inactive chip has scored by now but is not destroyed.
    if (!chip->gameObject().ActiveSelf()) return;

    if (const Powerup turned = TurnedBy(*chip, hit.crushDir); turned != Powerup::None) {
        AddPowerup(cell.x, cell.y, turned);
    }
    // The chip is fetched again because AddPowerup may have sent the old one back to the pool. If
    // no bomb could be made, the old chip is still there and is destroyed instead.
    cell.GetChip()->DestroyChip(hit.fromCrushId, hit.crushDir, false);
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
    const Slot* cell = GetSlot(x, y);
    if (cell && !cell->canBeCrush) return false;

    // Only a hit on a cell without a block spreads, and only to blocks on the four straight sides
    // that accept it.
    if (radius && !GetBlock(x, y)) {
        for (Side side : Utils::straightSides) {
            const Slot* neighbour = GetNearSlot(x, y, side);
            BlockInterface* block = neighbour && neighbour->canBeCrush ? neighbour->GetBlock() : nullptr;
            if (block && block->CanBeCrushedByNearSlot()) block->BlockCrush(fromCrushId, subId);
        }
    }

    BlockInterface* block = GetBlock(x, y);
    if (!block) return false;
    // Read before the call, which may change it. The answer is true only for a block that was not
    // yet being destroyed, so repeated hits on a dying block count once.
    const bool wasDestroying = block->destroying;
    block->BlockCrush(fromCrushId, subId);
    return !wasDestroying;
}

void BoardManager::DelaySlotCrush(float delay, int x, int y, CrushHit hit) {
    StartRoutine(delayedSlotCrush(delay, x, y, hit, slotGroup));
}

// The parameters are copies because the routine outlives the call. The board group is held as
// well: if that board was removed during the wait, the hit is dropped and does not land on the
// next one.
Routine BoardManager::delayedSlotCrush(float delay, int x, int y, CrushHit hit, Ref<GameObject> board) {
    co_await Seconds(delay);
    if (board) SlotCrush(x, y, hit);
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int /*colorId*/, int addScoreBlockCount) {
    if (scoreType == ScoreType::None || !GetSlot(x, y)) return;
    GameMain& game = *GameMain::main;
    const int points =
        ScoreManager::GetScoreUnit(scoreType) + std::max(0, addScoreBlockCount) * ScoreManager::baseBlockScore;
    // The combo multiplies by at least 1: 60 points become 180 at combo 3 and stay 60 at combo 0.
    // In bonus time the combo is ignored.
    game.AddScore(game.isBonusTime ? points : points * std::max(1, game.ComboCount));
}

}  // namespace hm
