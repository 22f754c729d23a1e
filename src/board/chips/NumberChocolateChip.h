#pragma once

#include <string>
#include <vector>

#include "board/chips/Chip.h"

namespace hm {

class SpriteRenderer;

// An opened number chocolate. It matches like a plain chip, and its crush opens the next number.
//
// Template "NumberChocolate" of the "Blocks" pool: `spriteRenderer` and the 54 `activeBlockSprites` are set.
class NumberChocolateChip : public Chip {
public:
    static constexpr int kNumbers = 9;

    NumberChocolateChip() : Chip(ChipType::NumberChocolate) {}

    void Initialize(int color, int order);
    Routine DestroyChipFunction() override;

    int colorID = 4;
    int inOrder = 0;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<std::string> activeBlockSprites;  // By colour * 9 + number - 1.
};

}  // namespace hm
