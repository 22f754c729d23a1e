/*
 * Publishes the live board as `main` and answers look-ups by cell. Awake points `boardData` into
 * MapData::main, so the level must exist by then, and GetSlot needs that pointer.
 */
#include "board/BoardManager.h"

#include "board/cells/Slot.h"
#include "level/Beside.h"
#include "level/MapData.h"
#include "platform/scene/EnumNames.h"

namespace hm {

void BoardManager::Awake() {
    main = this;
    boardData = &MapData::main->listBoardData;
    for (std::size_t type = 0; type < BoardOutlineTemplates.size(); ++type) {
        BoardOutlineTemplates[type] = "BoardOutline_" + std::string(EnumName(static_cast<BoardOutlineType>(type)));
    }
}

Slot* BoardManager::GetNearSlot(int x, int y, Side side) const { return GetSlot(Beside({x, y}, side)); }

BlockInterface* BoardManager::GetBlock(int x, int y) const {
    const Slot* cell = GetSlot(x, y);
    return cell ? cell->GetBlock() : nullptr;
}

// Centres the grid on the slot group: if the board were 9 wide, column 0 would lie (0 - 8 / 2) *
// 68 = -272 from the centre.
Vec3 BoardManager::GetSlotPosition(int x, int y) const {
    const Vec3 centre = slotGroup ? slotGroup->transform().Position() : Vec3(0);
    return centre + (Vec3(x, y, 0) - Vec3(width - 1, height - 1, 0) / 2.0f) * slotoffset;
}

// Rows are tested first, so a corner counts as bottom or top. Whatever is on no other edge answers
// Right.
Side BoardManager::GetGateDirection(int gateX, int gateY) {
    if (gateY == 0) return Side::Bottom;
    if (gateY + 1 == height) return Side::Top;
    return gateX == 0 ? Side::Left : Side::Right;
}

std::vector<Chip*> BoardManager::GetChips() const {
    std::vector<Chip*> chips;
    for (BoardPosition position : kAllBoardPositions) {
        const Slot* cell = GetSlot(position);
        if (cell && cell->GetChip()) chips.push_back(cell->GetChip());
    }
    return chips;
}

}  // namespace hm
