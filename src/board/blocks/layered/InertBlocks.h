#pragma once

#include "board/blocks/StandingBlock.h"

namespace hm {

// Rock that nothing reaches. Template "Obstacle_D_Blank".
class DigBlank : public StandingBlock {
public:
    DigBlank() : StandingBlock(IBlockType::DiggingBlank, {.nearMatch = true}) {}
};

// It stands for the whole level. Template "Obstacle_MilkCarton".
class MilkCarton : public StandingBlock {
public:
    MilkCarton() : StandingBlock(IBlockType::MilkCarton, {.hammer = true, .lineCross = true}) {}

    void DestroyMilkCarton() { Remove(); }
};

}  // namespace hm
