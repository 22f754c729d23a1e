/*
 * Handles the life of an obstacle around its pool: the crush effect's template is registered on
 * waking, effects are spawned and returned through the same pool, and the block's state is reset
 * when it is despawned.
 */
#include "board/blocks/BlockInterface.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"

namespace hm {

void BlockInterface::Awake() {
    if (!CrushPoolObjectTemplate.empty()) GamePlayingPool().AddTemplate(CrushPoolObjectTemplate);
}

// A reused block must not come back marked as going, or still tinted.
void BlockInterface::OnDespawned() {
    destroying = false;
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = Color::White();
}

void BlockInterface::Crush() {
    destroying = true;
    if (slot) BoardManager::main->boardData->blocks(slot->x, slot->y) = IBlockType::None;
}

GameObject* BlockInterface::GetCrushPoolObject() const { return GamePlayingPool().Spawn(CrushPoolObjectTemplate); }

void BlockInterface::DespawnCrushPoolObject(GameObject* despawnObj, float despawnTime) const {
    if (despawnObj && !CrushPoolObjectTemplate.empty()) GamePlayingPool().Despawn(*despawnObj, despawnTime);
}

}  // namespace hm
