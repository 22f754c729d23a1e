/*
 * Closes the links between neighbouring cells at a wall, so both cells must already be on the
 * board when Initialize runs.
 */
#include "board/cells/Wall.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"

namespace hm {
namespace {

void Cut(int x, int y, Side side) {
    if (Slot* cell = BoardManager::main->GetSlot(x, y)) cell->SetWall(side);
}

}  // namespace

bool CellEdge::CutStraightLink() {
    const Side across = h ? Side::Top : Side::Right;
    Slot* own = BoardManager::main->GetSlot(x, y);
    Slot* other = BoardManager::main->GetNearSlot(x, y, across);
    if (!own || !other) {
        gameObject().Destroy();
        return false;
    }
    other->SetWall(Utils::MirrorSide(across));
    own->SetWall(across);
    return true;
}

void Wall::Initialize() {
    if (!CutStraightLink()) return;
    if (h) {
        // Both slides lead down into the cell under the wall: for (4, 3) they start at (3, 4) and
        // (5, 4).
        Cut(x - 1, y + 1, Side::BottomRight);
        Cut(x + 1, y + 1, Side::BottomLeft);
    } else {
        // Both slides would enter (x + 1, y) around an end of the wall.
        Cut(x, y + 1, Side::BottomRight);
        Cut(x, y - 1, Side::TopRight);
    }
}

}  // namespace hm
