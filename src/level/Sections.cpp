/*
 * Resets the moving and rotating sections for a new game, returning their outline effects to the
 * pool, and writes both kinds as text.
 */
#include "level/Sections.h"

#include <fmt/core.h>

#include "platform/scene/Pool.h"

namespace hm {

void MapDataSection::ClearEffects() {
    Pool* pool = Pools::Find("GamePlaying");
    for (const auto& effect : listEffects) {
        if (effect && pool) pool->Despawn(*effect);
    }
    // Runs even when the pool is gone, so no reference to an old outline remains.
    listEffects.clear();
}

void MapDataMovingSlot::InitForGamePlay() {
    isMoveReverse = false;
    isTrigger = false;
    ClearEffects();
}

std::string MapDataMovingSlot::GetJsonFormat() const {
    // Start (1, 2), target (3, 4) and size 2 by 3 give "1234:23".
    return fmt::format("{}{}{}{}:{}{}", startX, startY, targetX, targetY, width, height);
}

void MapDataRotationSlot::InitForGamePlay() {
    isTrigger = false;
    ClearEffects();
}

std::string MapDataRotationSlot::GetJsonFormat() const {
    return fmt::format("{}{}:{}{}", centerX, centerY, size, isClockwork ? "C" : "R");
}

}  // namespace hm
