#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/Level.h"

namespace hm {

// A level in which only the board acts, at 50 frames a second: no shuffle, no hint and no result.
class DrawnBoard : public Level {
public:
    explicit DrawnBoard(const Drawing& rows, const LevelOptions& options = {});

    // A drawing in braces must not be taken for a pair of iterators.
    explicit DrawnBoard(std::initializer_list<const char*> rows, const LevelOptions& options = {})
        : DrawnBoard(Drawing(rows.begin(), rows.end()), options) {}

    // Nothing falls any more, so that no cascade blurs what a blast did.
    void Freeze();
    // Runs until nothing has moved for a few frames.
    void Rest();

    // Pulls the trigger, runs to rest, and says for each cell in which frame its present chip was hit, counted from
    // this one.
    Grid<int> RecordHits(const std::function<void()>& trigger = {});
    static constexpr int kNever = -1;
};

// A full board of the colours 3 to 6 without a match, but for the given cells. A code that starts with ":" adds marks.
Drawing FullBoard(const std::map<BoardPosition, std::string>& cells = {});
// One line a row, top first, for readable failures.
std::string Show(const std::function<int(int x, int y)>& valueAt);

}  // namespace hm
