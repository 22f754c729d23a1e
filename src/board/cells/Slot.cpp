/*
 * Links a cell to its neighbours, answers where chips can come from, and swaps or pauses what the
 * cell holds. Initialize fills the links once from the board, so walls have to be set after it;
 * SetWall then removes links that the fall queries read. The chip and block setters also write the
 * board data's grids.
 */
#include "board/cells/Slot.h"

#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/Chip.h"

namespace hm {

void Slot::Awake() {
    slotForChip = Get<SlotForChip>();
    slotGravity = Get<SlotGravity>();
    FindBackground();
}

void Slot::Initialize() {
    if (std::exchange(initialized, true)) return;
    for (Side side : Utils::allSides) nearSlot[side] = BoardManager::main->GetNearSlot(x, y, side);
    wallMask = {};
    dropWallMask = {};
    isPausingGravity = false;
}

Slot* Slot::GetNearSlotDropHead() const {
    for (Side side : Utils::straightSides) {
        Slot* neighbour = (*this)[side];
        // A neighbour on the left counts only if its own up side is Left, that is, if it falls to
        // the right.
        if (neighbour && neighbour->Fall().up == side) return neighbour;
    }
    return nullptr;
}

Vec3 Slot::UpstreamOffset() const {
    return Vec3(Utils::SideOffsetX(Fall().up), Utils::SideOffsetY(Fall().up), 0) * BoardManager::slotoffset;
}

void Slot::SetWall(Side side) {
    wallMask[side] = true;
    // The neighbour has to be reached before this cell's own link is cleared, or its half would
    // stay.
    if (Slot* neighbour = (*this)[side]) neighbour->nearSlot[Utils::MirrorSide(side)] = nullptr;
    nearSlot[side] = nullptr;
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

bool Slot::GetChipShadow() const {
    const Slot* const firstHead = GetNearSlotDropHead();
    const Slot* cell = firstHead;
    while (cell && cell->gravity && !cell->isPausingGravity) {
        if (cell->GetChip()) return true;
        cell = cell->GetNearSlotDropHead();
        // A closed ring of falls comes back to the first head; without this test an empty ring
        // would never end.
        if (cell == firstHead) return true;
    }
    return false;
}

void Slot::SetChip(Chip* c) {
    if (!slotForChip) return;
    if (c) return slotForChip->SetChip(c);
    BoardManager::main->boardData->chips(x, y) = kNoChip;
    slotForChip->chip = nullptr;
}

void Slot::SetBlock(BlockInterface* b) {
    if (b) b->gameObject().SetParent(&gameObject());
    BoardManager::main->boardData->blocks(x, y) = b ? b->blockType : IBlockType::None;
    block = b;
}

void Slot::PauseGravity(float time) {
    // An earlier timer left running would end the new pause too soon.
    timedResume_.Stop();
    isPausingGravity = true;
    isInfinityPauseGravity = time <= 0;
    if (!isInfinityPauseGravity) timedResume_ = StartRoutine(WaitPauseGravity(time));
}

Routine Slot::WaitPauseGravity(float time) {
    co_await Seconds(time);
    if (!isInfinityPauseGravity) isPausingGravity = false;
}

void Slot::ResumeGravity() {
    timedResume_.Stop();
    isInfinityPauseGravity = false;
    isPausingGravity = false;
}

void Slot::Dig() {
    // The position is worked out from y, so the grid step comes first.
    MoveGrid();
    SetPositionByGrid();
}

void Slot::SetPositionByGrid() { transform().SetPosition(BoardManager::main->GetSlotPosition(x, y)); }

}  // namespace hm
