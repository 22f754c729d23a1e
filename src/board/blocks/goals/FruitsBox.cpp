/*
 * Takes a dragged box off the board and back to its pool, and records for the drag which cell a
 * box or chip stands in.
 */
#include "board/blocks/goals/FruitsBox.h"

#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/Chip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "platform/scene/Pool.h"

namespace hm {

void FruitsBox::Initialize() {
    StandingBlock::Initialize();
    SlotGravity::Reshading();
}

void FruitsBox::RemoveBlock() {
    ContentAssistant::main->GetItem("BlockCrush", Position());
    LeaveCell();
    BlocksPool().Despawn(gameObject());
}

void FruitsBoxDragEnable::Awake() {
    if (Get<Chip>()) putType = PutType::Chip;
    // Tested last, so an object with both components counts as a box.
    if (Get<FruitsBox>()) putType = PutType::FruitsBox;
}

void FruitsBoxDragEnable::SetParentSlot() {
    if (putType == PutType::Chip) parentSlot = Get<Chip>()->GetSlot();
    if (putType == PutType::FruitsBox) parentSlot = Get<FruitsBox>()->slot;
}

}  // namespace hm
