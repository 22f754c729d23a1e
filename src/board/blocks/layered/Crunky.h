#pragma once

#include "board/blocks/StandingBlock.h"

namespace hm {

// A biscuit of one to three layers, worn down by hits on it or beside it.
//
// Templates "Obstacle_Crunky_lv1" to "_lv3": `root.Add<Crunky>(level)`, with an Animator whose trigger "SetLevelDown"
// leads to the look of one layer less, and from the last layer to crumbs that are gone within 1.2 s.
class Crunky : public StandingBlock {
public:
    explicit Crunky(int hitPoints = 1)
        : StandingBlock(IBlockType::Crunky_HP1 + (hitPoints - 1),
                        {.hammer = true, .lineCross = true, .nearMatch = true}),
          level(hitPoints) {}

    void BlockCrush(int fromCrushId, int subId) override;

    int level;
};

}  // namespace hm
