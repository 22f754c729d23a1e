// How a chip travels to its cell, and when it counts as settled.

#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/Chip.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kUncountedDistance = 0.1f;  // A chip this near its cell slips back without counting as a fall.
constexpr float kStartVelocity = 2;
constexpr float kSpringDamping = 6;
constexpr float kSpringRestImpulse = 2;

float SignOf(float value) { return static_cast<float>((value > 0) - (value < 0)); }

BoardPosition PositionOf(const Slot& cell) { return {cell.x, cell.y}; }
std::size_t TrailBit(const Slot& cell) { return static_cast<std::size_t>(cell.x * kBoardHeight + cell.y); }

bool IsAboutToBeFilled(const Slot* cell) { return cell && cell->gravity && !cell->GetShadow() && !cell->GetChip(); }

}  // namespace

void Chip::Update() {
    // `move` alone is enough: a chip that has reached its cell still needs one more run to land.
    if (move || !IsOnItsCell() || impulse != Vec3(0)) RunDrop();
    if (isMuteki) CountDownMuteki();
}

void Chip::RunDrop() {
    const GameMain* game = GameMain::main.get();
    if (destroing || isCombineBomb || !canMove || !game || game->doingStartCameraTween) return;
    if (!(game->isPlaying || game->isGameResult) || !game->CanIGravity()) return;

    // A push goes before the fall, and the landing after a fall comes on the run after the cell is
    // reached. A moving chip without a cell lands too, which gives back its count in `gravity`.
    if (parentSlot && impulse != Vec3(0)) {
        SpringBack();
    } else if (parentSlot && !IsOnItsCell()) {
        FallTowardsCell();
    } else if (move) {
        Land();
    }
}

void Chip::FallTowardsCell() {
    const Vec2 lastPosition = OffsetFromCell();
    if (!move && Length(lastPosition) > kUncountedDistance) StartMoving();
    // From a velocity of 1, a frame of 0.02 s gives 1 + 3500 * 0.02 = 71 and a step of 1.42.
    velocity = std::min(velocity + acceleration * Time::Delta(), velocityLimit);
    const float step = velocity * Time::Delta();

    Vec2 offset(std::abs(lastPosition.x) < step ? 0 : lastPosition.x,
                std::abs(lastPosition.y) < step ? 0 : lastPosition.y);
    if (offset == Vec2(0)) {
        transform().SetLocalPosition(offset);
        const SlotForChip* reached = parentSlot.get();
        // The cell may pass the chip on at once, which changes parentSlot; the test below tells
        // the two cases apart.
        reached->slot->slotGravity->GravityReaction();
        if (parentSlot == reached) {
            // An uncounted slip does not reach Land, so its speed is cleared here; IsMatchable
            // asks for 0.
            if (!move) velocity = 0;
            return;
        }
        // Handed on: it keeps travelling instead of stopping on the cell that it passes.
        offset = OffsetFromCell() + lastPosition;
    }
    const Vec2 away(SignOf(offset.x), SignOf(offset.y));
    // Both axes shrink alike, at 45 degrees: from (30, 40) a step of 5 takes about 3.54 off each
    // and leaves (26.46, 36.46).
    if (away != Vec2(0)) offset -= away * (step / Length(away));
    transform().SetLocalPosition(offset);
}

void Chip::SpringBack() {
    // Counts the chip before it springs, as Land will subtract it.
    if (!move) StartMoving();
    const float delta = Time::Delta();
    Vec2 offset = OffsetFromCell() + Vec2(impulse) * delta;
    offset *= std::max(0.0f, 1 - kSpringDamping * delta);
    impulse = MoveTowards(impulse, Vec3(0), delta) * std::max(0.0f, 1 - kSpringDamping * delta);
    if (Length(offset) < 2 * delta && Length(impulse) < kSpringRestImpulse) {
        offset = impulse = Vec3(0);
        Land();
    }
    transform().SetLocalPosition(offset);
}

void Chip::StartMoving() {
    velocity = kStartVelocity;
    move = true;
    transform().SetLocalScale(dropScale);
    ++GameMain::main->gravity;
}

void Chip::Land() {
    velocity = 0;
    move = false;
    transform().SetLocalScale(baseScale);
    --GameMain::main->gravity;
    SetBoundEffect();
}

void Chip::CountDownMuteki() {
    if (mutekiSetTime <= mutekiDurationTime || GameMain::main->CanIMatch()) {
        isMuteki = false;
    } else {
        mutekiDurationTime += Time::Delta();
    }
}

bool Chip::IsMatchable() const {
    const GameMain* game = GameMain::main.get();
    if (id < 0 || destroing || isCombineBomb || !canMove || !game) return false;
    if (game->gravity == 0) return true;
    if (move || velocity != 0 || !IsOnItsCell()) return false;
    const Slot& cell = *GetSlot();
    // While anything on the board still falls, an empty neighbour that is about to be filled holds
    // the match back.
    return std::ranges::none_of(Utils::straightSides, [&cell](Side side) { return IsAboutToBeFilled(cell[side]); });
}

bool Chip::IsTrailCurrent() const {
    // Both must differ: a tap changes the event without a removal, so the trail stays valid and a
    // circle stays stopped.
    const bool boardChanged = trail_.event != GameMain::main->eventCount && trail_.removals != removals_;
    return !boardChanged && trail_.end == PositionOf(*GetSlot());
}

bool Chip::MayFallInto(const Slot& target) const {
    return !IsEffect() && !isCombineBomb && !(trail_.left[TrailBit(target)] && IsTrailCurrent());
}

void Chip::NoteFallInto(const Slot& target) {
    // A stale trail is dropped before the cell being left is marked. After falls from (2, 3) to
    // (2, 2) and on to (3, 2), the first two cells are marked, and MayFallInto refuses both while
    // the trail is current.
    if (!IsTrailCurrent()) trail_.left.reset();
    trail_.left.set(TrailBit(*GetSlot()));
    trail_.event = GameMain::main->eventCount;
    trail_.removals = removals_;
    trail_.end = PositionOf(target);
}

}  // namespace hm
