/*
 * Builds a drawn level whose game routines are stopped, steps it by hand and notes the frame in
 * which chips go. RecordHits does the work: it lists the chips, pulls the trigger and steps until
 * the game has been ready for a run of frames. Rest is the same run with its result dropped.
 * FullBoard draws the boards and Show prints the grids.
 */
#include "board/DrawnBoard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/Time.h"

namespace hm {
namespace {

constexpr int kCalmFrames = 20;
constexpr int kPatienceFrames = 3000;

}  // namespace

DrawnBoard::DrawnBoard(const Drawing& rows, const LevelOptions& options) : Level(rows, options) {
    game().StopAllRoutines();
    Time::SetTargetFrameRate(50);
}

void DrawnBoard::Freeze() {
    for (BoardPosition position : kAllBoardPositions) {
        if (Slot* cell = board().GetSlot(position)) cell->gravity = false;
    }
}

void DrawnBoard::Rest() { RecordHits(); }

Grid<int> DrawnBoard::RecordHits(const std::function<void()>& trigger) {
    struct Watch {
        BoardPosition position;
        const Chip* chip;
        std::uint32_t life;
    };
    std::vector<Watch> watches;
    for (const Chip* chip : board().GetChips()) {
        watches.push_back({{chip->GetSlot()->x, chip->GetSlot()->y}, chip, chip->gameObject().PoolEpoch()});
    }

    if (trigger) trigger();
    Grid<int> hits(kNever);
    for (int frame = 0, calm = 0; calm < kCalmFrames; ++frame, app.Step()) {
        for (const auto& [position, chip, life] : watches) {
            // A pooled chip can be spent and handed out again between two looks, so a changed
            // epoch also counts as gone.
            const bool gone = chip->destroing || chip->gameObject().PoolEpoch() != life;
            if (gone && hits[position] == kNever) hits[position] = frame;
        }
        // One busy frame starts the count again, so a short lull within a cascade does not pass
        // for rest.
        calm = game().CanIWait() ? calm + 1 : 0;
        if (frame < kPatienceFrames) continue;
        ADD_FAILURE() << "The board never came to rest";
        break;
    }
    return hits;
}

Drawing FullBoard(const std::map<BoardPosition, std::string>& cells) {
    Drawing rows;
    for (int y = kBoardHeight - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < kBoardWidth; ++x) {
            const auto given = cells.find({x, y});
            // Neighbours in a row differ by one and in a column by two, modulo 4: y = 0 begins N3
            // N4 N5 N6, y = 1 begins N5 N6 N3 N4.
            const std::string filler = fmt::format("N{}", (x + 2 * y) % 4 + 3);
            row += given == cells.end()             ? filler
                   : given->second.starts_with(':') ? filler + given->second
                                                    : given->second;
            row += ' ';
        }
    }
    return rows;
}

std::string Show(const std::function<int(int x, int y)>& valueAt) {
    std::string text = "\n";
    for (int y = kBoardHeight - 1; y >= 0; --y, text += '\n') {
        for (int x = 0; x < kBoardWidth; ++x) {
            text += valueAt(x, y) == DrawnBoard::kNever ? "   ." : fmt::format("{:4}", valueAt(x, y));
        }
    }
    return text;
}

}  // namespace hm
