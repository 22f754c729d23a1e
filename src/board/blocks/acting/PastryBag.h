#pragma once

#include "board/blocks/acting/StunnableBlock.h"

namespace hm {

// A bag that throws a chocolate jail onto a plain chip every few turns.
//
// Template "Obstacle_pastrybag_idle": see StunnableBlock; it throws in its acting pose for 1.65 s, and the drop leaves
// after 0.567 s. The root stands `PosOffset` from its cell's centre. The drop is the effect ThrowingChocolateDrop.
class PastryBag : public StunnableBlock {
public:
    static constexpr Vec3 PosOffset{1.7f, 10, 0};

    PastryBag() : StunnableBlock(IBlockType::PastryBag) { effectPosOffset = kInFront; }

    void Initialize() override;
    Vec3 StandOffset() const override { return PosOffset; }
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
    // The bag's turn; it ends when its throw does.
    Routine ShotChocolate();
    Routine DoShotChocolate();
    Routine ThrowChocolateDrop(Vec3 targetPos);
    Routine StunnedByCrush();
    Routine CrushByMagicHammer() override;

    bool isStunned = false;  // It skips its next turn.
    int currentTurnCount = 0;
    int makeTurnCount = 1;       // Turns between two throws.
    int makeChocolateCount = 1;  // Carried by the level; a throw always makes one jail.

private:
    static constexpr Transition kWake{SpawnStringEffectType::PastryBagStunEnd, 0.15f};

    bool isThrowing_ = false;
};

}  // namespace hm
