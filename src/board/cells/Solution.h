#pragma once

#include <array>

namespace hm {

// One match as seen from one cell. The level controller knows it as GameMain::Solution.
struct Solution {
    // Floor under the run; counted only for an opponent's move search.
    int aiBackStoneCount = 0;
    int aiBackStoneIncludeRescueGingerManCount = 0;
    int aiBackStoneNullCount = 0;

    // 2 x 2 boxes through the cell. The analysis reports none.
    int boxCombinationCount = 0;
    std::array<bool, 4> boxCombinationPos{};

    int color = 0;
    int count = 0;             // Chips in the match, the cell's own included.
    bool h = false;            // The row makes a line of three or more.
    int itemBlock33Count = 0;  // 1 when both the row and the column make lines.
    int itemBlock41Count = 0;  // Lines of exactly four.
    int itemBlock51Count = 0;  // Lines of five or more.
    int negH = 0;              // Matching chips to the left,
    int negV = 0;              // below,
    int posH = 0;              // to the right
    int posV = 0;              // and above.
    int potential = 0;         // The solver takes the highest.
    bool v = false;            // The column makes a line of three or more.
    int x = 0;
    int y = 0;

    bool IsCreateItemBlock() const {
        return boxCombinationCount > 0 || itemBlock33Count > 0 || itemBlock41Count > 0 || itemBlock51Count > 0;
    }
};

}  // namespace hm
