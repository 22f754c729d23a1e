#pragma once

#include "board/chips/Chip.h"

namespace hm {

// A piece that is born out of a make effect. The effect is a template of the "Blocks" pool without a chip; it rides on
// the piece while the piece's own sprites are off, so it has to show the piece taking shape.
class SpecialChip : public Chip {
public:
    void OnDespawned() override;
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty&) override { PlayParticles(); }

protected:
    SpecialChip(ChipType type, int color, int power, IdleAnimationType idle) : Chip(type, color, power) {
        aniType = idle;
    }

    // Holds the piece still for `stillSeconds`, and shows it in place of the effect after `totalSeconds`.
    void PlayMakeEffect(GameObject* effect, float stillSeconds, float totalSeconds);

private:
    Routine WaitCreateEffect(float stillSeconds, float totalSeconds);
    void ReturnMakeEffect();

    Ref<GameObject> makeEffect_;
};

}  // namespace hm
