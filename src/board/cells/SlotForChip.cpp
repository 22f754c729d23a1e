/*
 * Puts chips into a cell and looks for lines of one colour through it. SetChip keeps three things
 * together: the holder's chip, the chip's parentSlot and the board data's chip grid. MatchAnaliz
 * measures four arms of equal chips from the cell outwards, joins opposite arms into lines and
 * returns a Solution, with floor counts added if cpuAI is set.
 */
#include "board/cells/SlotForChip.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"

namespace hm {
namespace {

constexpr int kBringDownInChipGrid = 2;
constexpr int kArmsOfThree = 2;  // The two arms of a line of three, together.
constexpr int kArmsOfFour = 3;

// The matching chips on one side of a cell.
struct Arm {
    int length = 0;
    int potential = 0;
};

// Walks by grid coordinates instead of neighbour links. The start cell isn't included, and the
// loop ends only at a cell that fails the test.
template <int dx, int dy>
Arm MeasureArm(const BoardManager& board, const Slot& from, int color) {
    Arm arm;
    for (int x = from.x + dx, y = from.y + dy;; x += dx, y += dy) {
        const Slot* cell = board.GetSlot(x, y);
        const Chip* chip = cell ? cell->GetChip() : nullptr;
        if (!chip || chip->id != color || !cell->canBeCrush || !chip->IsMatchable()) return arm;
        ++arm.length;
        arm.potential += chip->GetPotential();
    }
}

// Adds two opposite arms to the match if they make a line.
bool AddLine(Solution& match, Arm first, Arm second) {
    // The arms leave out the cell itself: arms of 1 and 2 give 3, a line of four, and add one to
    // itemBlock41Count.
    const int length = first.length + second.length;
    if (length < kArmsOfThree) return false;
    match.count += length;
    match.potential += first.potential + second.potential;
    match.itemBlock41Count += length == kArmsOfFour;
    match.itemBlock51Count += length > kArmsOfFour;
    return true;
}

void CountFloor(const BoardManager& board, Solution& match) {
    const auto count = [&](int x, int y) {
        if (board.GetSlot(x, y)->IsExistRockCandy()) {
            ++match.aiBackStoneCount;
            return;
        }
        ++match.aiBackStoneNullCount;
        if (board.boardData->rescueGinerManSize(x, y) != RescueGingerManSize::Null) {
            ++match.aiBackStoneIncludeRescueGingerManCount;
        }
    };
    // The arm lengths are filled in even where they make no line, hence the tests of h and v. With
    // x 4, negH 1 and posH 2, cells 3 to 6 are counted; when both lines exist, the shared cell is
    // counted twice.
    for (int x = match.x - match.negH; match.h && x <= match.x + match.posH; ++x) count(x, match.y);
    for (int y = match.y - match.negV; match.v && y <= match.y + match.posV; ++y) count(match.x, y);
}

}  // namespace

void SlotForChip::Awake() { slot = Get<Slot>(); }

Slot* SlotForChip::operator[](Side side) const { return (*slot)[side]; }

void SlotForChip::SetChip(Chip* c) {
    if (!c) return;
    Grid<int>& chipGrid = BoardManager::main->boardData->chips;
    if (Chip* held = GetChip()) held->parentSlot = nullptr;
    chip = c;
    if (c->gameObject().Parent() != &gameObject()) c->gameObject().SetParent(&gameObject());

    SlotForChip* former = c->parentSlot.get();
    // The former holder is cleared only if it still holds this chip; it may have been emptied or
    // given another since. Its grid entry goes before the new one is written.
    if (former && former != this && former->chip == c) {
        former->chip = nullptr;
        chipGrid(former->slot->x, former->slot->y) = kNoChip;
    }
    c->parentSlot = this;
    chipGrid(slot->x, slot->y) = c->chipType == ChipType::BringDown ? kBringDownInChipGrid : c->id;
}

// Asked of every cell in every frame, and nearly always in vain: the cheap tests come first.
std::optional<Solution> SlotForChip::MatchAnaliz(bool cpuAI) const {
    const Chip* own = GetChip();
    if (!own || own->id < 0 || own->isMuteki) return std::nullopt;

    const BoardManager& board = *BoardManager::main;
    const Arm right = MeasureArm<1, 0>(board, *slot, own->id);
    const Arm left = MeasureArm<-1, 0>(board, *slot, own->id);
    const Arm up = MeasureArm<0, 1>(board, *slot, own->id);
    const Arm down = MeasureArm<0, -1>(board, *slot, own->id);
    if (std::max(left.length + right.length, up.length + down.length) < kArmsOfThree) return std::nullopt;
    if (!own->IsMatchable()) return std::nullopt;

    Solution match{.color = own->id,
                   .count = 1,
                   .negH = left.length,
                   .negV = down.length,
                   .posH = right.length,
                   .posV = up.length,
                   .potential = own->GetPotential(),
                   .x = slot->x,
                   .y = slot->y};
    // The cell itself is already in the count of 1 and the lines add only their arms, so two
    // crossing lines of three give 5.
    match.h = AddLine(match, left, right);
    match.v = AddLine(match, down, up);
    match.itemBlock33Count = match.h && match.v;
    if (cpuAI) CountFloor(board, match);
    return match;
}

}  // namespace hm
