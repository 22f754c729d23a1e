/*
 * Carries a cell from one board position to another and tends the links that depend on where cells
 * stand. MoveSlot lifts the cell out of the slots grid and the board data, sets both down at the
 * target, then tweens the object there. It leaves neighbour links and walls alone, so
 * RefreshNearSlots has to run once the moves are done. The ribbon functions walk outwards from a
 * starting ribbon, in both directions.
 */
#include "board/BoardManager.h"
#include "board/blocks/links/Ribbon.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/cells/Wall.h"
#include "platform/animation/Tween.h"

namespace hm {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.24f;
constexpr float kPopRestSeconds = 0.5f;

// Goes along a ribbon in one direction.
struct RibbonWalk {
    Ribbon* from;
    Ribbon* at;

    // The neighbour is asked for with the old `from` before either field changes: from A at B,
    // with C beyond, becomes from B at C.
    void Advance() { from = std::exchange(at, at->GetOtherRibbon(from)); }
};

}  // namespace

BoardManager::LiftedSlot BoardManager::LiftSlot(BoardPosition from) {
    MapBoardData& data = *boardData;
    data.slots[from] = false;
    return {std::exchange(slots[from], nullptr), std::exchange(data.chips[from], 0),
            std::exchange(data.blocks[from], IBlockType::None), std::exchange(data.tunnel[from], 0),
            data.safeObsSlot[from]};
}

// Overwrites whatever the target held, so two cells that trade places must both be lifted before
// either is set down.
void BoardManager::SetDownSlot(const LiftedSlot& lifted, BoardPosition to) {
    MapBoardData& data = *boardData;
    data.slots[to] = true;
    data.chips[to] = lifted.chip;
    data.blocks[to] = lifted.block;
    data.tunnel[to] = lifted.tunnel;
    data.safeObsSlot[to] = lifted.isSafe;
    slots[to] = lifted.cell;
    lifted.cell->x = to.x;
    lifted.cell->y = to.y;
}

// Returns the seconds the tween really takes, or `movingTime` unchanged when there is no cell to
// move.
float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType) {
    Slot* cell = GetSlot(fromX, fromY);
    if (!cell) return movingTime;
    SetDownSlot(LiftSlot({fromX, fromY}), {targetX, targetY});

    const Vec3 target = GetSlotPosition(targetX, targetY);
    // The cube root keeps long moves short: one cell's distance takes `movingTime`, eight cells
    // take only twice that.
    const float seconds = movingTime * std::cbrt(Length(target - cell->transform().Position()) / slotoffset);
    Tweens::Move(cell->gameObject(), target, seconds).SetEase(easeType);
    return seconds;
}

// Gives the cell only if its own coordinates agree with its place in the grid.
Slot* BoardManager::GetSlotFromSlotPosition(int x, int y) const {
    Slot* cell = GetSlot(x, y);
    return cell && cell->x == x && cell->y == y ? cell : nullptr;
}

Routine BoardManager::TweenScaleSlot(Ref<GameObject> obj, Ease easeType) {
    co_await Tweens::Scale(*obj, kPopScale, kPopSeconds).SetEase(easeType).WaitForEnd();
    co_await Seconds(kPopRestSeconds);
    co_await Tweens::Scale(*obj, 1, kPopSeconds).SetEase(easeType).WaitForEnd();
}

void BoardManager::RefreshNearSlots() {
    for (const BoardPosition at : kAllBoardPositions) {
        Slot* cell = GetSlot(at);
        if (!cell) continue;
        cell->wallMask = {};
        for (const Side side : Utils::allSides) cell->nearSlot[side] = GetNearSlot(at.x, at.y, side);
    }
    // These follow the loop because it clears each wallMask, which would wipe out what they had
    // set.
    RefreshTunnelWall();
    RefreshWall();
    SlotGravity::Reshading();
}

// A wall travels with its cell, and must block where it is now seen.
void BoardManager::RefreshWall() {
    for (const Ref<Wall>& wall : listWall) {
        if (!wall) continue;
        const Slot* cell = wall->gameObject().GetInParent<Slot>();
        wall->x = cell->x;
        wall->y = cell->y;
        wall->Initialize();
    }
}

bool BoardManager::CheckCanRemoveRibbonBlock(int /*sx*/, int /*sy*/, Ribbon* startRibbonData) const {
    if (!startRibbonData) return false;
    for (const Ref<Ribbon>& first : {startRibbonData->prevRibbon, startRibbonData->nextRibbon}) {
        // A chain ends at null, a closed ring on coming back to the start; without the second test
        // a ring would never end.
        for (RibbonWalk walk{startRibbonData, first.get()}; walk.at && walk.at != startRibbonData; walk.Advance()) {
            if (walk.at->knotLevel > 0) return false;
        }
    }
    return true;
}

// Points the links away from the start, which must not be null: in start, A, B, ribbon A gets the
// start as prevRibbon and B as nextRibbon. Each walk stops at the chain's end or before a knotted
// ribbon.
void BoardManager::ReplaceRibbonLink(int /*sx*/, int /*sy*/, Ribbon* startRibbonData) {
    RibbonWalk walks[] = {{startRibbonData, startRibbonData->prevRibbon.get()},
                          {startRibbonData, startRibbonData->nextRibbon.get()}};
    auto& [left, right] = walks;
    const auto goesOn = [](const RibbonWalk& walk) { return walk.at && walk.at->knotLevel == 0; };
    while (goesOn(left) || goesOn(right)) {
        for (RibbonWalk& walk : walks) {
            // On a ring both walks arrive at the same ribbon, which then loses both links and
            // becomes the far end of two chains.
            if (left.at && left.at == right.at) {
                left.at->prevRibbon = left.at->nextRibbon = nullptr;
                return;
            }
            if (!goesOn(walk)) continue;
            Ribbon* behind = walk.from;
            // Advance comes before the links are rewritten, since it needs the ribbon's old
            // neighbours.
            walk.Advance();
            walk.from->prevRibbon = behind;
            walk.from->nextRibbon = walk.at;
        }
    }
}

}  // namespace hm
