/*
 * Compiles the text of a level source into a level record. The text is split into lines of words,
 * and LevelCompiler reads these into a MapData in an order set by its passes, not by the file:
 * aliases and goals, the board, the settings, the implied marks, then the generators. The board
 * goes through the record reader, and at the end its cells are written out again and compared with
 * what the source asked for. Errors travel as exceptions, and those met while reading a header
 * line or counting a row's cells gain the line number.
 */
#include "level/LevelSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "frame/Side.h"
#include "level/Beside.h"
#include "level/CodeText.h"
#include "level/MapData.h"
#include "level/RailPictures.h"

namespace hm {
namespace {

using namespace code;
using Words = std::span<const std::string_view>;

// The words are views into the source text, which must outlive them.
struct Line {
    int number;
    std::vector<std::string_view> words;
};

// The lines that say something, without their comments.
std::vector<Line> ReadLines(std::string_view source) {
    std::vector<Line> lines;
    int number = 0;
    // The number goes up for blank and comment lines too, so that error messages match the file.
    for (const std::string_view text : Split(source, '\n')) {
        // Cutting at \r lets files with Windows line ends read the same. When neither character
        // occurs, the search gives npos and substr keeps the whole line.
        Line line{++number, Split(text.substr(0, text.find_first_of("#\r")), ' ')};
        // Repeated spaces leave empty words behind. Only a space separates words; a tab stays
        // inside one.
        std::erase(line.words, "");
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void RequireCount(Words words, std::size_t least, std::size_t most) {
    Require(words.size() >= least && words.size() <= most, fmt::to_string(fmt::join(words, " ")),
            least == most ? fmt::format("should be {} values", least)
                          : fmt::format("should be {} to {} values", least, most));
}

int Number(std::string_view word) {
    // Text that is no number becomes -1 here, so it is refused together with negative numbers.
    Require(ToInt(word).value_or(-1) >= 0, word, "is not a number");
    return IntOrZero(word);
}

void ReadNumbers(Words words, std::span<int> numbers) {
    // The size of the target fixes how many values the line must have, which keeps the transform
    // within it.
    RequireCount(words, numbers.size(), numbers.size());
    std::ranges::transform(words, numbers.begin(), Number);
}

// Reads "x,y", where y counts from the bottom row: "3,0" is the fourth cell of the last line of
// the file.
BoardPosition Cell(std::string_view word) {
    const auto parts = Split(word, ',');
    Require(parts.size() == 2, word, "is not a cell");
    const BoardPosition cell(Number(parts[0]), Number(parts[1]));
    Require(cell.IsOnBoard(), word, "is off the board");
    return cell;
}

// A pastry bag's numbers are only read from a mark.
bool IsHead(std::string_view part) {
    const bool isChipOrBlock = part.starts_with('N') || (part.starts_with('O') && !part.starts_with("O6."));
    return isChipOrBlock || part == "R" || part == "E" || part == "0";
}

// A rail cell and the side through which the rail leaves it.
struct RailStep {
    BoardPosition cell;
    Side exit;
};

void AddStraightRun(std::vector<RailStep>& steps, std::string_view from, std::string_view to) {
    const BoardPosition start = Cell(from);
    const BoardPosition end = Cell(to);
    // Exactly one coordinate must differ. On a diagonal the walk below would miss its end and not
    // stop.
    Require((start.x == end.x) != (start.y == end.y), to, "is not in a straight line from the corner before it");
    const Side horizontal = end.x > start.x ? Side::Right : Side::Left;
    const Side side = start.x != end.x ? horizontal : (end.y > start.y ? Side::Top : Side::Bottom);
    // The end is left out because the next corner adds it: from 2,1 to 5,1 the steps are 2,1 then
    // 3,1 then 4,1, each leaving to the right.
    for (BoardPosition cell = start; cell != end; cell = Beside(cell, side)) steps.push_back({cell, side});
}

// The cells of a closed rail from its corners. It runs straight on into a jump, and straight out of it.
std::vector<RailStep> WalkRail(Words corners) {
    std::vector<RailStep> steps;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The last corner leads back to the first, which closes the rail.
        const std::string_view next = corners[(i + 1) % corners.size()];
        if (corners[i] == "jump") continue;
        if (next != "jump") {
            AddStraightRun(steps, corners[i], next);
            continue;
        }
        // A corner before a jump starts no run, so it becomes a single step that keeps the
        // direction of the step before it. The first corner has no such step, so a rail cannot
        // begin with a jump.
        Require(!steps.empty(), corners[i], "has no rail leading to its jump");
        steps.push_back({Cell(corners[i]), steps.back().exit});
    }
    return steps;
}

int RailPicture(const RailStep& before, const RailStep& step) {
    // The step before points at its neighbour; if that is not this cell, the rail jumped here.
    const bool jumped = Beside(before.cell, before.exit) != step.cell;
    // Leaving a cell by its right side means entering the next by its left. After a jump the entry
    // is taken opposite this step's own exit, which gives a straight piece.
    const RailPiece piece{Utils::MirrorSide(jumped ? step.exit : before.exit), step.exit};
    // The picture number is the place in kRailPieces. A rail that goes right and then straight
    // back left would enter and leave by one side, and is refused.
    const auto* found = std::ranges::find(kRailPieces, piece);
    Require(found != kRailPieces.end(), "rail", "turns back on itself");
    return static_cast<int>(found - kRailPieces.begin());
}

// Serves one source only: the level, the aliases and the flag for implied marks build up during
// Compile and are not reset.
class LevelCompiler {
public:
    PacketGameLevelData Compile(int gid, std::string_view source) {
        const std::vector<Line> lines = ReadLines(source);
        // ReadLines drops lines without words, so words[0] exists.
        const auto boardLine = std::ranges::find(lines, "board", [](const Line& line) { return line.words[0]; });
        // The board line and its rows must be all that is left. Without a board line the distance
        // is 0, which fails here too.
        Require(lines.end() - boardLine == kBoardHeight + 1, "board", "and nine rows must end the file");
        const std::span<const Line> header(lines.begin(), boardLine);
        for (const std::string_view key : {"moves", "goals", "stars"}) {
            Require(std::ranges::any_of(header, [&](const Line& line) { return line.words[0] == key; }), key,
                    "is missing");
        }

        level_.gid = gid;
        // The order matters. ReadBoard needs the aliases and replaces the whole board, so whatever
        // else writes to the board comes after it. The settings must be done before
        // AddImpliedMarks, since "marked" turns it off and rails need the slots. The generator
        // lines come last because they may refer to a generator that AddImpliedMarks has just
        // added.
        RunPass(header, Pass::BeforeBoard);
        ReadBoard({boardLine + 1, lines.end()});
        RunPass(header, Pass::Settings);
        AddImpliedMarks();
        RunPass(header, Pass::Generators);
        CheckCellsSurvive();
        return PacketGameLevelData(level_);
    }

private:
    // Header lines may stand in any order; each is read once what it refers to is known.
    enum class Pass { BeforeBoard, Settings, Generators };

    // The reader gets the words that follow the key.
    struct Key {
        std::string_view name;
        Pass pass;
        void (LevelCompiler::*read)(Words);
    };

    static const Key& KeyNamed(std::string_view name) {
        static constexpr Key kKeys[] = {
            {"let", Pass::BeforeBoard, &LevelCompiler::ReadAlias},
            {"goals", Pass::BeforeBoard, &LevelCompiler::ReadGoals},
            {"mode", Pass::Settings, &LevelCompiler::ReadMode},
            {"moves", Pass::Settings, &LevelCompiler::ReadNumber<&MapData::moveCount>},
            {"keep", Pass::Settings, &LevelCompiler::ReadNumber<&MapData::keepShowBringDownObjectCount>},
            {"reducing", Pass::Settings, &LevelCompiler::ReadNumber<&MapData::reducingMoveCount>},
            {"stars", Pass::Settings, &LevelCompiler::ReadStars},
            {"colors", Pass::Settings, &LevelCompiler::ReadColors},
            {"weights", Pass::Settings, &LevelCompiler::ReadWeights},
            {"kinds", Pass::Settings, &LevelCompiler::ReadKinds},
            {"tutorial", Pass::Settings, &LevelCompiler::ReadTutorial},
            {"rail", Pass::Settings, &LevelCompiler::ReadRail},
            {"marked", Pass::Settings, &LevelCompiler::ReadMarked},
            {"drop", Pass::Generators, &LevelCompiler::ReadDrop},
            {"odds", Pass::Generators, &LevelCompiler::ReadOdds},
        };
        const Key* key = std::ranges::find(kKeys, name, &Key::name);
        Require(key != std::end(kKeys), name, "is not a key");
        return *key;
    }

    static void AtLine(const Line& line, const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& error) {
            // Exceptions from the board's own operations pass through here as well, so they also
            // come out as std::invalid_argument.
            throw std::invalid_argument(fmt::format("line {}: {}", line.number, error.what()));
        }
    }

    void RunPass(std::span<const Line> header, Pass pass) {
        for (const Line& line : header) {
            AtLine(line, [&] {
                // The key is looked up before its pass is compared, so the first pass already
                // refuses an unknown key anywhere in the header. Within a pass, lines run in file
                // order and a later one can override an earlier one.
                const Key& key = KeyNamed(line.words[0]);
                if (key.pass == pass) (this->*key.read)(Words(line.words).subspan(1));
            });
        }
    }

    MapBoardData& Board() { return level_.listBoardData; }

    template <int MapData::*Field>
    void ReadNumber(Words words) {
        // A span over the one member, so the line must hold exactly one value.
        ReadNumbers(words, {&(level_.*Field), 1});
    }

    void ReadAlias(Words words) {
        RequireCount(words, 2, 2);
        // A later line for the same name wins, and may also replace the built-in "." and "-".
        aliases_[words[0]] = words[1];
    }

    void ReadGoals(Words words) {
        RequireCount(words, 0, level_.collectBlocks.size());
        std::ranges::transform(words, level_.collectBlocks.begin(), [](std::string_view word) {
            const auto parts = Split(word, ':');
            // In a word without a colon the last part is the name itself, which gives a count of 0
            // and is refused.
            MapDataCollectBlock goal{std::string(parts[0]), IntOrZero(parts.back())};
            Require(goal.count > 0 && goal.GetCollectBlockType() != CollectBlockType::Null, word, "is not a goal");
            return goal;
        });
        // Goals of other types leave the target alone, and the last one that matches decides: N0D
        // followed by J ends as Jelly. A mode line is read in a later pass and overrides this.
        for (const auto& goal : level_.collectBlocks) {
            if (goal.blockType == "N0D") level_.target = GoalTarget::BringDown;
            if (goal.blockType == "RB") level_.target = GoalTarget::RescueGingerMan;
            if (goal.blockType == "J") level_.target = GoalTarget::Jelly;
        }
    }

    void ReadMode(Words words) {
        static const std::map<std::string_view, GoalTarget> kModes = {{"score", GoalTarget::Score},
                                                                      {"bringdown", GoalTarget::BringDown},
                                                                      {"rescue", GoalTarget::RescueGingerMan},
                                                                      {"jelly", GoalTarget::Jelly}};
        RequireCount(words, 1, 1);
        Require(kModes.contains(words[0]), words[0], "is not a mode");
        level_.target = kModes.at(words[0]);
    }

    void ReadStars(Words words) {
        ReadNumbers(words, level_.scorePoint);
        Require(std::ranges::is_sorted(level_.scorePoint), "stars", "must rise");
    }

    void ReadColors(Words words) {
        RequireCount(words, 1, 1);
        const int count = Number(words[0]);
        Require(count >= 1 && count <= kChipColorCount, words[0], "is not a number of colours");
        // The old weights are cleared first, so "colors 5" gives 25, 25, 25, 25, 25, 0.
        Board().dropBlockProb = {};
        std::fill_n(Board().dropBlockProb.begin(), count, kDefaultColorWeights[0]);
    }

    void ReadWeights(Words words) {
        ReadNumbers(words, Board().dropBlockProb);
        // A pool holds one entry per unit of weight, so too large a sum is refused here, where the
        // line is still known.
        MapBoardData::RequirePoolFits(Board().dropBlockProb);
    }

    void ReadKinds(Words words) {
        ReadNumbers(words, level_.dropBringDownProb);
        MapBoardData::RequirePoolFits(level_.dropBringDownProb);
    }

    void ReadTutorial(Words words) {
        RequireCount(words, 2, 2);
        Board().tutorial1X = Cell(words[0]).x;
        Board().tutorial1Y = Cell(words[0]).y;
        Board().tutorial2X = Cell(words[1]).x;
        Board().tutorial2Y = Cell(words[1]).y;
    }

    void ReadRail(Words words) {
        RequireCount(words, 3, kBoardCellCount);
        const std::vector<RailStep> steps = WalkRail(words);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const BoardPosition cell = steps[i].cell;
            const BoardPosition next = steps[(i + 1) % steps.size()].cell;
            // A cell has room for only one next position, so rails may not share a cell.
            Require(Board().slots[cell] && !Board().rail[cell], "rail", "runs over a hole or a rail");
            Board().SetRailNextPosition(cell.x, cell.y, next.x, next.y);
            // Adding the size before taking 1 keeps the unsigned index from wrapping below 0: with
            // 8 steps, the first one's predecessor is step 7.
            Board().railImage[cell] = RailPicture(steps[(i + steps.size() - 1) % steps.size()], steps[i]);
        }
    }

    void ReadMarked(Words words) {
        RequireCount(words, 0, 0);
        // Takes effect wherever the line stands, since AddImpliedMarks runs after the whole
        // settings pass.
        hasImpliedMarks_ = false;
    }

    void ReadDrop(Words words) {
        RequireCount(words, 2, kFixedDropCount + 1);
        const BoardPosition cell = Cell(words[0]);
        // The top cell of a column passes too, unless the marks are given by hand or it is a
        // special generator.
        Require(Board().dicGeneratorDropBlock.contains(cell), words[0], "is not a G cell");
        int index = 0;
        for (const std::string_view chip : words.subspan(1)) {
            Require(chip == "." || MapData::GetChipTypeFromString(chip) != ChipType::None, chip, "is not a chip");
            // A "." leaves its entry as it was but still counts: "N1 . N2" sets entries 0 and 2.
            // Entries past the end of the line are not touched either.
            if (chip != ".") Board().SetGeneratorDropBlock(cell, index, chip);
            ++index;
        }
    }

    void ReadOdds(Words words) {
        RequireCount(words, 2, kSpecialDropCodes.size() + 1);
        bool found = false;
        for (const auto& [cell, generator] : Board().dicGeneratorSpecialDropBlock) {
            // The word "all" gives the same entries to each special generator.
            if (words[0] != "all" && Cell(words[0]) != cell) continue;
            found = true;
            for (const std::string_view entry : words.subspan(1)) ReadOddsEntry(cell, entry);
        }
        Require(found, words[0], "is not a GS cell");
    }

    void ReadOddsEntry(BoardPosition cell, std::string_view entry) {
        const auto parts = Split(entry, '-');
        const int slot = GetGeneratorSpecialBlockIndex(parts[0]);
        // "N1H-30" puts weight 30 in slot 6. A minus sign before the weight makes a third part, so
        // negative weights are refused.
        Require(slot >= 0 && parts.size() == 2, entry, "is not a chip code with a weight");
        Board().SetGeneratorSpecialDropBlock(cell, slot, parts[0], Number(parts[1]));
    }

    // The record's code for a word of the grid.
    std::string ExpandCell(std::string_view word) const {
        std::vector<std::string_view> parts;
        for (const std::string_view part : Split(word, ':')) {
            const auto alias = aliases_.find(part);
            // An alias may stand for several parts: after "let a N1:X" the word "a:Y" becomes
            // N1:X:Y. Its text is not looked up again, so aliases do not chain.
            std::ranges::copy(Split(alias == aliases_.end() ? part : alias->second, ':'), std::back_inserter(parts));
        }
        // A word made only of marks gets a random chip to stand on: Y alone becomes R:Y.
        if (!IsHead(parts[0])) parts.insert(parts.begin(), "R");
        return fmt::to_string(fmt::join(parts, ":"));
    }

    void ReadBoard(std::span<const Line> rows) {
        std::vector<std::string> cells;
        // The last row of the file is y = 0, so the rows are taken from the bottom up.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            AtLine(*row, [&] { RequireCount(row->words, kBoardWidth, kBoardWidth); });
            for (const std::string_view word : row->words) cells.push_back(ExpandCell(word));
        }
        for (const BoardPosition cell : kAllBoardPositions) {
            // The cells lie row by row, while kAllBoardPositions goes column by column, so the
            // index is worked out: (2, 1) is at kBoardWidth + 2.
            cellCodes_[cell] = cells[static_cast<std::size_t>(cell.y * kBoardWidth + cell.x)];
        }
        PacketGameLevelData record;
        record.gid = level_.gid;
        record.board_data = fmt::to_string(fmt::join(cells, ","));
        Board() = MapBoardData(record);
        // Cells without a chip and random ones hold -1 and 0, so they pass; only a colour above 6
        // fails.
        const auto hasColor = [this](BoardPosition cell) { return Board().chips[cell] <= kChipColorCount; };
        Require(std::ranges::all_of(kAllBoardPositions, hasColor), "board", "names a colour that does not exist");
    }

    // Chips enter at the top of each column; so do bring-down objects, which leave at its bottom.
    void AddImpliedMarks() {
        if (!hasImpliedMarks_) return;
        // Both are settled before the loop, which fills these grids itself. One mark given by hand
        // anywhere turns off the implied ones of its kind for the whole board.
        const bool impliesEntries = Board().bringDownGenerator == Grid<bool>();
        const bool impliesExits = Board().bringDownGoal == Grid<bool>();
        for (int x = 0; x < kBoardWidth; ++x) {
            std::vector<BoardPosition> column;
            for (int y = 0; y < kBoardHeight; ++y) {
                // Only cells that exist are listed, from the bottom up. If a column has cells from
                // y = 1 to 7, chips enter at 7 and objects leave at 1.
                if (Board().slots(x, y)) column.emplace_back(x, y);
            }
            if (column.empty()) continue;
            // A top cell that already draws from a weighted list does not get a fixed list as
            // well.
            if (!Board().dicGeneratorSpecialDropBlock.contains(column.back()))
                Board().AddGeneratorDropList(column.back());
            if (impliesEntries) Board().bringDownGenerator[column.back()] = true;
            if (impliesExits) Board().bringDownGoal[column.front()] = true;
        }
    }

    // A part that the record does not give back was mistyped, or clashes with another part.
    void CheckCellsSurvive() {
        for (const BoardPosition cell : kAllBoardPositions) {
            const std::string written = Board().GetSlotInfoJsonFormat(cell.x, cell.y, level_.target);
            const auto kept = Split(written, ':');
            // The check runs one way: parts that only the written code has, such as implied marks,
            // are accepted. Order does not matter, and R is exempt.
            for (const std::string_view part : Split(cellCodes_[cell], ':')) {
                Require(part == "R" || std::ranges::count(kept, part) > 0, part,
                        fmt::format("means nothing in cell {},{}", cell.x, cell.y));
            }
        }
    }

    MapData level_;
    // Keys and values are views, into literals here and into the source for those that ReadAlias
    // adds.
    std::map<std::string_view, std::string_view> aliases_ = {{".", "R"}, {"-", "0"}};
    // The expanded codes from ReadBoard, kept for CheckCellsSurvive.
    Grid<std::string> cellCodes_;
    bool hasImpliedMarks_ = true;
};

}  // namespace

PacketGameLevelData CompileLevelSource(int gid, std::string_view source) {
    return LevelCompiler().Compile(gid, source);
}

}  // namespace hm
