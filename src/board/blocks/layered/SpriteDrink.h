#pragma once

#include <array>
#include <string>

#include "board/blocks/StandingBlock.h"

namespace hm {

class SpriteRenderer;

// A drink that only hits of its own colour wear down, on it or beside it.
//
// Templates "Obstacle_Sprite_Drink_R" to "_P": `spriteRenderer` and `levelSprites` are set. Optional: the trigger
// "SetLevelDown" for a jolt, and a `CrushPoolObjectTemplate` (1 s), which is shown for every level lost.
class SpriteDrink : public StandingBlock {
public:
    SpriteDrink()
        : StandingBlock(IBlockType::SpriteDrink_2_HP3, {.hammer = true, .lineCross = true, .nearMatch = true}) {}

    using StandingBlock::Initialize;
    // Both count from 0.
    void Initialize(int id, int level);
    void BlockCrush(int fromCrushId, int subId) override;
    void CrushSpriteDrink();
    // Takes a level whatever the colour and the event.
    void CrushByForce() { CrushSpriteDrink(); }

    int DrinkID = 1;
    int Level = 3;
    Ref<SpriteRenderer> spriteRenderer;
    std::array<std::string, 3> levelSprites;  // By level - 1.

private:
    void ShowLevel();
};

}  // namespace hm
