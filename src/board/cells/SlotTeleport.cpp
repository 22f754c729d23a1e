/*
 * Passes this cell's resting chip on to the target once that is empty and neither cell is blocked,
 * checked at each Update.
 */
#include "board/cells/SlotTeleport.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "platform/scene/Time.h"
#include "play/AnimationAssistant.h"
#include "play/GameMain.h"

namespace hm {

void SlotTeleport::Initialize() {
    slot = Get<Slot>();
    // Ids count from 1 along rows of 12: 15 gives x 2, y 1.
    target = BoardManager::main->GetSlot(ConvertIDtoPosition(targetID));
    if (target) target->teleportTarget = true;
}

void SlotTeleport::Update() {
    if (!target || target->GetChip() || target->block || slot->block || !GameMain::main->CanIGravity()) return;
    Chip* chip = slot->GetChip();
    if (!chip || !chip->canMove || !chip->IsOnItsCell() || !chip->MayFallInto(*target)) return;
    if (Time::Now() < lastTime + delay) return;
    lastTime = Time::Now();
    // Must come before the teleport, since it records the cell that the chip is leaving.
    chip->NoteFallInto(*target);
    AnimationAssistant::main->TeleportChip(chip, target.get());
}

}  // namespace hm
