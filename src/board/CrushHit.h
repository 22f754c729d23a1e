#pragma once

#include "board/score/ScoreType.h"
#include "frame/Side.h"

namespace hm {

// One hit on a cell.
struct CrushHit {
    bool radius = false;                    // It also reaches the blocks beside a cell that has none.
    ScoreType scoreType = ScoreType::None;  // Scored only when a chip is hit.
    bool includeCrushChip = true;
    int addScoreBlockCount = 0;  // Further chips whose points it carries.
    int fromCrushId = -1;        // Its colour, or -1.
    Side crushDir = Side::Null;  // The direction in which it travels.
    bool doPaintJelly = false;
    int subId = -1;  // The second colour of a combination, or -1.
};

}  // namespace hm
