#pragma once

#include <array>
#include <string>

#include "board/blocks/StandingBlock.h"

namespace hm {

class SpriteRenderer;

// A wrapped chocolate that ignores hits and turns into a chip when its number comes.
//
// Template "Obstacle_Number_Chocolate": `spriteRenderer` and `deactiveBlockSprites` are set. Optional: a
// `CrushPoolObjectTemplate` (1 s), which is shown as it opens.
class NumberChocolateBlock : public StandingBlock {
public:
    NumberChocolateBlock() : StandingBlock(IBlockType::NumberChocolate, {.lineCross = true, .nearMatch = true}) {}

    using StandingBlock::Initialize;
    void Initialize(int id, int order);
    void ActiveNumberChocolate(int order);

    int colorID = 4;
    int inOrder = 0;
    Ref<SpriteRenderer> spriteRenderer;
    std::array<std::string, 9> deactiveBlockSprites;  // By number - 1.
};

}  // namespace hm
