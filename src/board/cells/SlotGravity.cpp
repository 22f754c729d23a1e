/*
 * Moves chips down the board by changing their holder, one cell at a time. GravityReaction tries
 * the cell straight below first and the two diagonal ones only if that fails. A slide also needs
 * the target's shadow flag, which Shading and Reshading work out from the board's columns, and a
 * target that no chip will reach from upstream.
 */
#include "board/cells/SlotGravity.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// Whether chips can come down the whole column, from the top of the board or out of a teleport.
bool IsColumnFed(const BoardManager& board, int x) {
    for (int y = 0; y < kBoardHeight; ++y) {
        const Slot* cell = board.slots(x, y).get();
        if (!cell) return false;
        // A teleport exit feeds the cells below it, so those above needn't be looked at.
        if (!cell->block && cell->teleportTarget) return true;
        if (!cell->gravity || !cell->GetNearSlotDropUp() || cell->isPausingGravity) return false;
    }
    return true;
}

// One answer for the whole board.
bool IsShaded(const BoardManager& board) {
    for (int x = 0; x < kBoardWidth; ++x) {
        // One column that isn't fed is enough to allow slides across the whole board.
        if (!IsColumnFed(board, x)) return true;
    }
    return false;
}

bool IsOpen(const Slot* cell) { return cell && cell->CanTakeFallingChip(); }

bool MaySlideInto(const Slot* target, const Chip& chip) {
    // IsOpen comes first because it also rejects null.
    return IsOpen(target) && target->GetShadow() && !target->GetChipShadow() && chip.MayFallInto(*target);
}

void HandOn(Chip& chip, Slot& target) {
    chip.NoteFallInto(target);
    target.SetChip(&chip);
}

bool SlideInto(Slot* target, Chip& chip) {
    if (!MaySlideInto(target, chip)) return false;
    HandOn(chip, *target);
    return true;
}

}  // namespace

void SlotGravity::Awake() {
    slot = Get<Slot>();
    slotForChip = Get<SlotForChip>();
}

void SlotGravity::Start() { Shading(); }

void SlotGravity::Update() { GravityReaction(); }

void SlotGravity::Shading() { shadow = IsShaded(*BoardManager::main); }

void SlotGravity::Reshading() {
    const BoardManager* board = BoardManager::main.get();
    if (!board || !board->slotGroup) return;
    const bool shaded = IsShaded(*board);
    for (BoardPosition position : kAllBoardPositions) {
        if (const Slot* cell = board->slots[position].get()) cell->slotGravity->shadow = shaded;
    }
}

bool SlotGravity::GravityReaction() {
    Slot* below = slot->GetNearSlotDropDown();
    Slot* left = slot->GetNearSlotDropDownLeft();
    Slot* right = slot->GetNearSlotDropDownRight();
    if (!IsOpen(below) && !IsOpen(left) && !IsOpen(right)) return false;

    Chip* chip = slotForChip->GetChip();
    // A chip still on its way to this cell isn't handed on; it has to arrive first.
    if (!chip || !chip->canMove || !slot->gravity || !chip->IsOnItsCell()) return false;
    if (!GameMain::main || !GameMain::main->CanIGravity()) return false;

    if (IsOpen(below) && chip->MayFallInto(*below)) {
        HandOn(*chip, *below);
        return true;
    }
    if (slot->DropLock || (!MaySlideInto(left, *chip) && !MaySlideInto(right, *chip))) return false;

    // The draw picks only which side is tried first: with just the right one open, a draw of 0.3
    // tries left in vain and then goes right.
    if (Random::Value() <= 0.5f) {
        if (!SlideLeft(*chip)) SlideRight(*chip);
    } else {
        if (!SlideRight(*chip)) SlideLeft(*chip);
    }
    return false;
}

bool SlotGravity::SlideLeft(Chip& chip) const { return SlideInto(slot->GetNearSlotDropDownLeft(), chip); }
bool SlotGravity::SlideRight(Chip& chip) const { return SlideInto(slot->GetNearSlotDropDownRight(), chip); }

}  // namespace hm
