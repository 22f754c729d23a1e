/*
 * Builds a level from the draws of one seeded random stream, and plays it. Mix fills in the
 * header, then the ground of each cell, then adds features in a set order, all into the same
 * level. A later step overwrites what an earlier one put in a cell: a rail, for example, turns
 * holes back into slots. Since the steps share one stream, a draw that is added, dropped or moved
 * changes the level that a seed gives.
 */
#include "autoplay/RandomLevel.h"

#include "level/MapData.h"
#include "level/RailPictures.h"
#include "platform/scene/Random.h"

namespace hm {
namespace {

constexpr int kMoves = 12;
constexpr float kBoosterChance = 0.25f;

class LevelMixer {
public:
    explicit LevelMixer(std::uint64_t seed) : random_(seed) {}

    // Meant for one call on each mixer: a second would draw on from the same stream and add to the
    // level already there.
    MapData Mix() {
        MixHeader();
        for (const BoardPosition cell : kAllBoardPositions) MixGround(cell);
        Repeat(1, &LevelMixer::AddCurrent);
        Repeat(2, &LevelMixer::AddMovingSection);
        Repeat(2, &LevelMixer::AddRotatingSection);
        Repeat(2, &LevelMixer::AddRail);
        Repeat(2, &LevelMixer::AddYarn);
        Repeat(2, &LevelMixer::AddFigure);
        Repeat(8, &LevelMixer::AddPiece);
        Repeat(16, &LevelMixer::AddBlock);
        // Last of all, so that each column has its top cell set as a generator whatever the steps
        // before have drawn.
        for (int x = 0; x < kBoardWidth; ++x) AddGenerator({x, kBoardHeight - 1});
        return level_;
    }

private:
    bool OneIn(int n) { return random_.Below(n) == 0; }
    // Both ends can be drawn, hence the 1 added to the upper bound that Range takes.
    int Between(int least, int most) { return random_.Range(least, most + 1); }
    BoardPosition AnyCell() { return OneOf(kAllBoardPositions); }

    // The list must not be empty. It returns a copy, so a temporary array will do, as for the
    // targets in MixHeader.
    template <class List>
    typename List::value_type OneOf(const List& list) {
        return list[std::size_t(random_.Below(int(list.size())))];
    }

    // The count is drawn once, before the first call, and can be 0, so a level may lack a feature
    // altogether.
    void Repeat(int most, void (LevelMixer::*add)()) {
        for (int times = Between(0, most); times > 0; --times) (this->*add)();
    }

    // Small counts, so that many plays reach the end bonus with their obstacles still standing.
    void MixHeader() {
        using enum GoalTarget;
        constexpr std::array kGoals = {"N1", "N2", "O1", "O2", "O4", "O7", "O8", "O8.2", "O11", "O13", "B", "N0H"};
        level_.moveCount = kMoves;
        level_.target = OneOf(std::array{Score, BringDown, RescueGingerMan, Jelly});
        level_.collectBlocks[0] = {"N3", Between(5, 40)};
        if (OneIn(2)) level_.collectBlocks[1] = {OneOf(kGoals), Between(1, 3)};
        // The third entry belongs to the target, and a Score level leaves it as it was. The first
        // two entries do not depend on the target.
        if (level_.target == BringDown) level_.collectBlocks[2] = {"N0D", Between(1, 2)};
        if (level_.target == RescueGingerMan) level_.collectBlocks[2] = {"RB", 1};
        if (level_.target == Jelly) level_.collectBlocks[2] = {"J", Between(1, 30)};
        if (OneIn(2)) board_.dropBlockProb[4] = kDefaultColorWeights[0];
    }

    // Each property has its own draw, so a cell without a slot can still get walls, jelly or a
    // tunnel.
    void MixGround(BoardPosition cell) {
        board_.slots[cell] = !OneIn(20);
        board_.wallsH[cell] = OneIn(40);
        board_.wallsV[cell] = OneIn(40);
        board_.jellyTile[cell] = OneIn(8);
        board_.safeObsSlot[cell] = OneIn(20);
        board_.dropLock[cell] = OneIn(30);
        // The whole bottom row is a goal. The test of the row comes first, so those cells take no
        // draw here.
        board_.bringDownGoal[cell] = cell.y == 0 || OneIn(10);
        if (OneIn(8)) board_.rockCandyTile[cell] = Between(1, 2);
        if (OneIn(50)) board_.tunnel[cell] = Between(1, 6);
        if (OneIn(50)) board_.dropDirection[cell] = DropDirection(Between(0, 3));
        if (OneIn(25)) AddGenerator(cell);
    }

    // Seven in eight generators get a single code. The others get every code, one to a slot, with
    // a far higher number for the first five.
    void AddGenerator(BoardPosition cell) {
        board_.bringDownGenerator[cell] = OneIn(2);
        if (!OneIn(8)) return board_.SetGeneratorDropBlock(cell, 2, OneOf(kSpecialDropCodes));
        for (int slot = 0; slot < int(kSpecialDropCodes.size()); ++slot) {
            board_.SetGeneratorSpecialDropBlock(cell, slot, kSpecialDropCodes[std::size_t(slot)], slot < 5 ? 50 : 1);
        }
    }

    // The area lies wholly on the board as long as `most` is no more than either side of it. Rows
    // count upwards and `top` is the highest: with a height of 3 it is at least 2, which keeps the
    // lowest row at 0 or above. Draws inside braces run from left to right, so their order is
    // fixed.
    CellArea AnyArea(int least, int most) {
        const int width = Between(least, most);
        const int height = Between(least, most);
        return {Between(0, kBoardWidth - width), Between(height - 1, kBoardHeight - 1), width, height};
    }

    // Goes through the cells of the board and not those of the area, so the parts of an area that
    // lie off the board are skipped. AddMovingSection needs this for its target.
    template <class Visit>
    static void ForEachIn(const CellArea& area, Visit visit) {
        for (const BoardPosition cell : kAllBoardPositions) {
            if (area.Contains(cell.x, cell.y)) visit(cell);
        }
    }

    // A part of the board in which chips fall another way, with generators where they come from.
    void AddCurrent() {
        const CellArea area = AnyArea(3, 6);
        const auto direction = DropDirection(Between(1, 3));
        ForEachIn(area, [&](BoardPosition cell) {
            board_.dropDirection[cell] = direction;
            // The edge where chips enter: the lowest row when they fall up, the left column when
            // they fall right, and otherwise the right column.
            const bool isUpstream = direction == DropDirection::Up
                                        ? cell.y == area.Bottom()
                                        : cell.x == (direction == DropDirection::Right ? area.left : area.Right());
            if (isUpstream) AddGenerator(cell);
        });
    }

    // Now and then its other place is not cleared, or lies off the board.
    void AddMovingSection() {
        const CellArea area = AnyArea(1, 3);
        const auto direction = MovingDirection(Between(0, 3));
        board_.AddMovingSlot(area.left, area.top, direction, area.width, area.height, Between(1, 3));
        if (OneIn(8)) return;
        // The last section in the list is the one just added. Its target can overlap the area it
        // starts from, and the shared cells are left alone.
        ForEachIn(board_.listMovingSlot.back().TargetArea(), [&](BoardPosition cell) {
            if (!area.Contains(cell.x, cell.y)) board_.slots[cell] = false;
        });
    }

    void AddRotatingSection() {
        const int size = Between(2, 4);
        // Any cell can be the center, even one at the edge, whatever the size.
        const BoardPosition center = AnyCell();
        board_.AddRotationSlot(size % 2 == 0, center.x, center.y, size, OneIn(2));
    }

    // A row that closes through a portal, or a ring. Rails may cross, and one in eight is cut.
    void AddRail() {
        const CellArea area = AnyArea(2, 5);
        std::vector<BoardPosition> cells;
        for (int x = area.left; x <= area.Right(); ++x) cells.emplace_back(x, area.top);
        if (OneIn(2)) {
            // The ring runs clockwise from the top left and takes each corner once. For a 3 by 3
            // area with its corner at 0,2 that is three cells of the top row, then 2,1, then 2,0
            // to 0,0, then 0,1: eight in all.
            for (int y = area.top - 1; y > area.Bottom(); --y) cells.emplace_back(area.Right(), y);
            for (int x = area.Right(); x >= area.left; --x) cells.emplace_back(x, area.Bottom());
            for (int y = area.Bottom() + 1; y < area.top; ++y) cells.emplace_back(area.left, y);
        }
        // Starting from the last cell makes the first link the one that closes the loop. In a row,
        // it leads from the right end back to the left.
        for (BoardPosition from = cells.back(); const BoardPosition to : cells) {
            board_.slots[from] = true;
            board_.railImage[from] = random_.Below(int(kRailPieces.size()));
            board_.SetRailNextPosition(from.x, from.y, to.x, to.y);
            from = to;
        }
        if (OneIn(8)) board_.RemoveRail(area.Right(), area.top);
    }

    void AddYarn() {
        CellArea run = AnyArea(2, 5);
        (OneIn(2) ? run.width : run.height) = 1;
        ForEachIn(run, [&](BoardPosition cell) { board_.yarn[cell] = true; });
        board_.clothButton(run.left, run.top) = Between(1, 3);
        board_.clothButton(run.Right(), run.Bottom()) = Between(1, 3);
    }

    void AddFigure() {
        const auto size = RescueGingerManSize(Between(1, 4));
        board_.rescueGinerManSize[AnyCell()] = size;
    }

    void AddPiece() {
        const BoardPosition cell = AnyCell();
        const auto piece = MapDataDropBlock::FromCode(OneOf(kSpecialDropCodes));
        board_.SetChip(cell.x, cell.y, piece.chipType, piece.chipColor);
    }

    // Half are of any kind, and half of those that act, of which there are few among the kinds.
    void AddBlock() {
        using enum IBlockType;
        constexpr std::array kLively = {ChocolateJail, Crow, MagicalCrow, PastryBag, GreenSlime, CandyFactory_3};
        const BoardPosition cell = AnyCell();
        // The draw over all kinds starts at None, so it can also empty a cell that an earlier call
        // filled.
        board_.blocks[cell] = OneIn(2) ? OneOf(kLively) : None + random_.Below(kBlockTypeCount);
        board_.param1[cell] = Between(0, 2);
        board_.inOrder[cell] = Between(0, 3);
    }

    RandomStream random_;
    MapData level_;
    // Refers into this object's own level_, so a copied mixer would write to the level of the
    // first.
    MapBoardData& board_ = level_.listBoardData;
};

}  // namespace

MapData RandomLevel(std::uint64_t seed) { return LevelMixer(seed).Mix(); }

PlayResult PlayRandomLevel(std::uint64_t seed) {
    // Gives Play a list with one record to start from. The edit then replaces that level as a
    // whole, and gives the same one however often it runs, since the seed is captured.
    const std::array placeholder = {PacketGameLevelData(MapData())};
    return Play({.seed = seed,
                 .levelList = placeholder,
                 .policy = Policy::Random,
                 .boosterChance = kBoosterChance,
                 .edit = [seed](MapData& level) { level = RandomLevel(seed); }});
}

}  // namespace hm
