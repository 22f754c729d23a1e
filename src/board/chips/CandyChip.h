#pragma once

#include "board/chips/SpecialChip.h"

namespace hm {

// The small candy that rolls across the board when it is swapped or crushed. It ships without a template.
class CandyChip : public SpecialChip {
public:
    CandyChip() : SpecialChip(ChipType::CandyChip, kNoColor, kPlain, IdleAnimationType::SmallCandy) {}

    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) override { PlayTimedIdle(prop); }

    void CrushCandyChip();
    // Replaces the candy by one that rolls towards that side; towards any side for Null.
    void Roll(Side direction);
};

}  // namespace hm
