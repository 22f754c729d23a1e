#pragma once

#include "board/blocks/StandingBlock.h"
#include "frame/Side.h"

namespace hm {

// These blocks ignore hits. They count for a goal when they are collected, which no rule of play does at present.

// Template "Obstacle_gingerman_idle", with the trigger "SetIdle".
class RescueFriend : public StandingBlock {
public:
    RescueFriend() : StandingBlock(IBlockType::RescueFriend, {}) {}

    void Initialize() override;
    void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) override { PlayStaggeredIdle(prop); }
    void Rescue();

private:
    Routine FlyToCounter();
};

// Takes rolling candies, and stays. Template "Obstacle_Pocket".
class Pocket : public StandingBlock {
public:
    Pocket() : StandingBlock(IBlockType::Pocket, {.hammer = true, .lineCross = true, .nearMatch = true}) {}

    // `direction` is the way the candy was rolling.
    void GoalIn(Side direction) { StartRoutine(Swallow(direction)); }

private:
    Routine Swallow(Side direction);
};

// The goal of a connected path. It flies to its counter itself.
class ConnectionObj : public StandingBlock {
public:
    ConnectionObj() : StandingBlock(IBlockType::None, {}) {}

    void Initialize() override;
    void Rescue();
};

}  // namespace hm
