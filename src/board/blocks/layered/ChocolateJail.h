#pragma once

#include "board/blocks/StandingBlock.h"

namespace hm {

// Bars over a chip. One hit on its own cell breaks it, and the chip stays.
//
// Template "ChocolateJail": drawn over the chips, with a `CrushPoolObjectTemplate` (1.35 s) and the trigger "SetIdle".
class ChocolateJail : public ChipHoldingBlock {
public:
    ChocolateJail() : ChipHoldingBlock(IBlockType::ChocolateJail, {.hammer = true, .lineCross = true}) {}

    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) override { PlayStaggeredIdle(prop); }

private:
    Routine Break();
};

}  // namespace hm
