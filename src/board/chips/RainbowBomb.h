#pragma once

#include "board/chips/SpecialChip.h"

namespace hm {

// The rainbow candy. It has no colour; a crush replaces it by a RainbowChipMixEffect.
//
// Effect: "EffRainbowMake" for 0.7 s.
class RainbowBomb : public SpecialChip {
public:
    RainbowBomb() : SpecialChip(ChipType::RainbowBomb, kNoColor, kRainbow, IdleAnimationType::Rainbow) {}

    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
};

}  // namespace hm
