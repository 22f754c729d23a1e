/*
 * Waits in the cell under a number and, when ActiveNumberChocolate is called with it, puts a chip
 * of the same colour and number in its place. The two-argument Initialize has to come first, as it
 * sets both values.
 */
#include "board/blocks/layered/NumberChocolateBlock.h"

#include <fmt/core.h>

#include "board/cells/Slot.h"
#include "board/chips/NumberChocolateChip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "platform/render/SpriteRenderer.h"

namespace hm {

void NumberChocolateBlock::Initialize(int id, int order) {
    colorID = id;
    inOrder = order;
    blockType = IBlockType::NumberChocolate_1 + id;
    // Only the picture is clamped: number 12 shows the ninth sprite, while `inOrder` stays 12.
    const int shown = std::clamp(order, 1, int(deactiveBlockSprites.size()));
    spriteRenderer->sprite = deactiveBlockSprites[std::size_t(shown - 1)];
    Initialize();
}

void NumberChocolateBlock::ActiveNumberChocolate(int order) {
    if (order != inOrder || destroying) return;
    GameObject* object =
        PlaceAt(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::NumberChocolate), Position());
    // Without a new chip the block stays as it was.
    if (!object) return;
    object->name = fmt::format("NumberChocolate_{}x{}", slot->x, slot->y);
    const Ref<NumberChocolateChip> chip = object->Get<NumberChocolateChip>();
    chip->Initialize(colorID, order);
    slot->SetChip(chip.get());
    ShowCrushEffect();
    Remove();
}

}  // namespace hm
