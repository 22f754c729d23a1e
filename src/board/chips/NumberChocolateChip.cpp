/*
 * Picks the sprite for a colour and number, and on a crush activates the following number before
 * the chip leaves its cell.
 */
#include "board/chips/NumberChocolateChip.h"

#include "platform/render/SpriteRenderer.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kCrushSeconds = 0.1f;

}  // namespace

void NumberChocolateChip::Initialize(int color, int order) {
    id = colorID = color;
    inOrder = order;
    // Colour 2 with number 3 gives 2 * 9 + 3 - 1 = 20. Only the picture uses the clamped number;
    // inOrder keeps the given one. A negative colour wraps to a huge index, so the check below
    // leaves the sprite as it was.
    const auto picture = static_cast<std::size_t>(color * kNumbers + std::clamp(order, 1, kNumbers) - 1);
    if (picture < activeBlockSprites.size()) spriteRenderer->sprite = activeBlockSprites[picture];
}

Routine NumberChocolateChip::DestroyChipFunction() {
    canMove = false;
    SetMatching(true);

    co_await Seconds(kCrushSeconds);

    GameMain::ActiveNumberChocolate(inOrder + 1);
    GameMain::main->DecreaseCollect(CollectBlockType::NumberChocolate, true);
    ParentRemove();
    ReturnToPool();
}

}  // namespace hm
