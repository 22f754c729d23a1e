/*
 * Gives standing blocks their shared behaviour: setting up switches off the cell's gravity flag,
 * and leaving restores it, empties the cell and refreshes the gravity shading. ChipHoldingBlock
 * also disables the cell's SlotGravity until the block is destroyed.
 */
#include "board/blocks/StandingBlock.h"

#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "platform/animation/Animator.h"
#include "play/GameMain.h"

namespace hm {

void StandingBlock::Initialize() {
    slot->gravity = false;
    eventCountBorn = GameMain::main->eventCount;
}

// Records the current event and compares it with the one before. Born in event 4, a block refuses
// hits in 4, takes the first in 5 and refuses the second.
bool StandingBlock::TakeHitOfEvent() {
    const int event = GameMain::main->eventCount;
    return std::exchange(eventCountBorn, event) != event;
}

void StandingBlock::LeaveCell() {
    Crush();
    slot->gravity = true;
    slot->SetBlock(nullptr);
    SlotGravity::Reshading();
}

void StandingBlock::Remove(float lingerSeconds) {
    LeaveCell();
    if (lingerSeconds <= 0) return gameObject().Destroy();
    StartRoutine(DestroyAfter(lingerSeconds));
}

Routine StandingBlock::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    gameObject().Destroy();
}

void StandingBlock::RemoveAndUncover() {
    // Copied first, since the block may be destroyed by the time the check needs the position.
    const BoardPosition cell(slot->x, slot->y);
    Remove();
    GameMain::main->CheckRescueGingerMan(cell.x, cell.y);
}

void StandingBlock::ShowCrushEffect(float seconds) const {
    GameObject* effect = GetCrushPoolObject();
    if (effect) effect->transform().SetPosition(Position() + kInFront);
    DespawnCrushPoolObject(effect, seconds);
}

void StandingBlock::Trigger(std::string_view trigger) const {
    if (auto* changeAnimator = Get<Animator>()) changeAnimator->SetTrigger(trigger);
}

void ChipHoldingBlock::Initialize() {
    StandingBlock::Initialize();
    HoldChip();
}

void ChipHoldingBlock::HoldChip() {
    gravity = slot->slotGravity;
    gravity->SetEnabled(false);
}

void ChipHoldingBlock::OnDestroy() {
    if (gravity) gravity->SetEnabled(true);
}

}  // namespace hm
