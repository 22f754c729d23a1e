/*
 * Turns a board into the text fields of a level record without changing it. A cell becomes a head,
 * which names its chip or block, followed by marks for whatever else it has. The methods for marks
 * return empty text when there is nothing to tell, and the joining step leaves those out. The cell
 * codes have to agree with what the board's reader accepts, including fixed lengths and padded
 * numbers, so a change on one side needs the same change on the other.
 */
#include <fmt/format.h>

#include "level/MapData.h"

namespace hm {
namespace {

// Writes the code of one cell. Each mark is the empty text where the cell has no such thing.
class CellWriter {
public:
    CellWriter(const MapBoardData& board, BoardPosition cell) : board_(board), cell_(cell) {}

    std::string Write(GoalTarget goalTarget) const {
        if (!board_.slots[cell_]) return "0" + Marks({Tiles(), Walls()});
        // The start and goal marks depend on the level's goal and not on the board alone: the same
        // board written for another goal loses them.
        const std::string bringDown = goalTarget == GoalTarget::BringDown ? BringDown() : "";
        return Head() +
               Marks({Generator(), Direction(), BlockMark(), Figure(), Tiles(), bringDown, Rail(),
                      Flag(board_.safeObsSlot, "SAFE"), Numbered(board_.tunnel, "TN"), Ribbon(), Yarn(), Walls()});
    }

private:
    // Puts a colon before each text that is not empty, so B1 and J become :B1:J and the result can
    // directly follow a head.
    static std::string Marks(std::initializer_list<std::string> marks) {
        std::string text;
        for (const auto& mark : marks) {
            if (!mark.empty()) text += ":" + mark;
        }
        return text;
    }

    // Removes the leading colon, since the outer call of Marks adds one again. An empty group
    // stays empty and therefore leaves no stray colon behind.
    static std::string Group(std::initializer_list<std::string> marks) { return Marks(marks).erase(0, 1); }

    std::string Flag(const Grid<bool>& grid, const char* mark) const { return grid[cell_] ? mark : ""; }

    std::string Numbered(const Grid<int>& grid, const char* prefix) const {
        return grid[cell_] > 0 ? fmt::format("{}{}", prefix, grid[cell_]) : "";
    }

    std::string Head() const {
        const IBlockType block = board_.blocks[cell_];
        // The head has room for either a chip or a block. A block that can hold a chip leaves the
        // head to the chip, and a ribbon is told by its own mark.
        if (block == IBlockType::None || block == IBlockType::Ribbon || MapData::IsBlockTypeIncludingChip(block)) {
            return ChipHead();
        }
        const std::string code = MapData::GetBlockJsonFormat(block);
        if (code.empty()) return "E";  // an empty head would make the whole record unreadable
        // The order has to follow the code directly, because the reader takes it from the first
        // part after the head. It is written even when it is 0, or the next mark would be read in
        // its place.
        return MapData::IsNumberChocolate(block) ? fmt::format("{}:{}", code, board_.inOrder[cell_]) : code;
    }

    std::string ChipHead() const {
        const int color = board_.chips[cell_];
        const Powerup powerup = board_.powerUps[cell_];
        // E and R are used only without a power-up; with one, the longer chip code is needed so
        // that the power-up is not lost.
        if (powerup == Powerup::None && color == kNoChip) return "E";
        if (powerup == Powerup::None && color == kRandomChip) return "R";
        return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(powerup), color);
    }

    std::string BlockMark() const {
        const IBlockType block = board_.blocks[cell_];
        const std::string code = MapData::GetBlockJsonFormat(block);
        const bool hasNumbers = board_.param1[cell_] != 0 || board_.param2[cell_] != 0;
        if (block == IBlockType::PastryBag && hasNumbers) {
            return fmt::format("{}.{}.{}", code, board_.param1[cell_], board_.param2[cell_]);
        }
        return block == IBlockType::ChocolateJail ? code : "";
    }

    std::string Generator() const {
        // A cell that is in both maps is written as GS alone.
        if (board_.dicGeneratorSpecialDropBlock.contains(cell_)) return "GS";
        return board_.dicGeneratorDropBlock.contains(cell_) ? "G" : "";
    }

    std::string Direction() const {
        // The direction's value is the index, so these texts must stay in the order of the enum;
        // at() throws for a value outside 0 to 3.
        constexpr std::array kMarks = {"DD", "DR", "DL", "DU"};
        const DropDirection direction = board_.dropDirection[cell_];
        // Down without a lock is the one case that gets no mark. With a lock it becomes DDL.
        if (direction == DropDirection::Down && !board_.dropLock[cell_]) return "";
        return kMarks.at(static_cast<std::size_t>(direction)) + Flag(board_.dropLock, "L");
    }

    std::string Figure() const {
        const RescueGingerManSize size = board_.rescueGinerManSize[cell_];
        if (size == RescueGingerManSize::Null) return "";
        return fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size),
                           Utils::GetRescueGingerManSizeHeight(size));
    }

    std::string Tiles() const {
        return Group({Numbered(board_.rockCandyTile, "B"), Flag(board_.jellyTile, "J"), Flag(board_.milkTile, "MK")});
    }

    std::string Walls() const { return Group({Flag(board_.wallsH, "WH"), Flag(board_.wallsV, "WV")}); }

    std::string BringDown() const {
        // A cell that is both start and goal is written as BDS only.
        return board_.bringDownGenerator[cell_] ? "BDS" : Flag(board_.bringDownGoal, "BDE");
    }

    std::string Rail() const {
        // The link decides whether there is a rail, and the rail flag is not consulted.
        const auto link = board_.dicRailNextPosition.find(cell_);
        if (link == board_.dicRailNextPosition.end()) return "";
        const int picture = board_.railImage[cell_];
        // The picture is padded to two digits because the reader takes it only from a mark of
        // eight characters: cell (4, 5) with picture 7 gives RAIL4507.
        return fmt::format("RAIL{}{}{}", link->second.x, link->second.y,
                           picture > 0 ? fmt::format("{:02}", picture) : "");
    }

    std::string Ribbon() const {
        if (board_.ribbon[cell_] <= 0) return "";
        // The reader expects exactly two digits for the ribbon, so ribbon 5 with knot 2 becomes
        // RBN05.2.
        return fmt::format("RBN{:02}{}", board_.ribbon[cell_], Numbered(board_.knot, "."));
    }

    std::string Yarn() const { return board_.yarn[cell_] ? "YARN" + Numbered(board_.clothButton, ".") : ""; }

    const MapBoardData& board_;
    BoardPosition cell_;
};

std::string JoinWithCommas(const std::vector<std::string>& texts) { return fmt::to_string(fmt::join(texts, ",")); }

template <typename Sections>
std::string JoinSections(const Sections& sections) {
    std::vector<std::string> texts;
    for (const auto& section : sections) texts.push_back(section.GetJsonFormat());
    return JoinWithCommas(texts);
}

}  // namespace

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
    return CellWriter(*this, {x, y}).Write(goalTarget);
}

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
    std::vector<std::string> cells;
    // Rows form the outer loop because the reader works out x and y from a cell's position in the
    // text.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) cells.push_back(GetSlotInfoJsonFormat(x, y, goalTarget));
    }
    return JoinWithCommas(cells);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
    std::vector<std::string> lists;
    for (const auto& [cell, list] : dicGeneratorDropBlock) {
        // A list with only random values needs no text: its cell still carries the G mark, from
        // which the reader creates the list again.
        if (!list.IsAllRandomValue()) lists.push_back(list.GetJsonFormat());
    }
    return JoinWithCommas(lists);
}

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
    std::vector<std::string> lists;
    for (const auto& [cell, list] : dicGeneratorSpecialDropBlock) lists.push_back(list.GetJsonFormat());
    return JoinWithCommas(lists);
}

std::string MapBoardData::GetDropBlockProbJsonFormat() const { return fmt::to_string(fmt::join(dropBlockProb, ",")); }

std::string MapBoardData::GetMapParamJsonFormat() const {
    return HasTutorial() ? fmt::format("Tutorial:{},{},{},{}", tutorial1X, tutorial1Y, tutorial2X, tutorial2Y) : "";
}

std::string MapBoardData::GetRoadJsonFormat() const {
    // The coordinates of a cell are written without a separator: entering at (3, 0) and leaving at
    // (4, 8) gives 30:48.
    return fmt::format("{}{}:{}{}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetMovingJsonFormat() const { return JoinSections(listMovingSlot); }

std::string MapBoardData::GetRotaitonJsonFormat() const { return JoinSections(listRotationSlot); }

}  // namespace hm
