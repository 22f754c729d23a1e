/*
 * Inspects a level in the editor without changing it. CountOnBoard finds how many cells hold a
 * given goal, using a table with one test for each supported kind. PartsWithoutRecord names the
 * settings of the board that its record does not carry, by running a few cell tests over all
 * positions. The names both return point to string literals, so they outlive the level.
 */
#include "editor/LevelChecks.h"

#include <algorithm>

namespace hm {
namespace {

struct CountingRule {
    CollectBlockType kind;
    std::string_view name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    bool (*counts)(const MapBoardData& board, BoardPosition cell);
};

constexpr CountingRule kCountingRules[] = {
    {CollectBlockType::RescueGingerMan, "RescueGingerMan",
     [](auto& board, auto cell) { return board.rescueGinerManSize[cell] != RescueGingerManSize::Null; }},
    {CollectBlockType::RockCandy, "RockCandy", [](auto& board, auto cell) { return board.rockCandyTile[cell] > 0; }},
    {CollectBlockType::Crunky, "Crunky", [](auto& board, auto cell) { return IsCrunky(board.blocks[cell]); }},
    {CollectBlockType::ChocolateJail, "ChocolateJail",
     [](auto& board, auto cell) { return board.blocks[cell] == IBlockType::ChocolateJail; }},
    {CollectBlockType::Jelly, "Jelly", [](auto& board, auto cell) { return !board.jellyTile[cell]; }},
    {CollectBlockType::DiggingCandy, "DiggingCandy",
     [](auto& board, auto cell) {
         // Relies on the collectable digging blocks lying next to each other in IBlockType; a
         // value inserted among them would be counted too.
         return IsBetween(board.blocks[cell], IBlockType::Digging_HP1_Collect, IBlockType::Digging_HP3_Collect);
     }},
};

}  // namespace

BoardCount CountOnBoard(const MapBoardData& board, CollectBlockType kind) {
    const auto* rule = std::ranges::find(kCountingRules, kind, &CountingRule::kind);
    // A kind without a rule yields a default BoardCount, so callers must expect a result without a
    // name.
    if (rule == std::end(kCountingRules)) return {};
    // The slot is tested first, so absent cells never count, whatever is still stored for them.
    const auto counts = [&](BoardPosition cell) { return board.slots[cell] && rule->counts(board, cell); };
    return {rule->name, int(std::ranges::count_if(kAllBoardPositions, counts))};
}

std::vector<std::string_view> PartsWithoutRecord(const MapData& level) {
    const MapBoardData& board = level.listBoardData;
    const auto isMarked = [&](BoardPosition cell) {
        return board.bringDownGenerator[cell] || board.bringDownGoal[cell];
    };
    // A picture number above 0 on a cell with no rail link.
    const auto isLoosePicture = [&](BoardPosition cell) { return board.railImage[cell] > 0 && !board.rail[cell]; };
    const auto isFigureWithoutCell = [&](BoardPosition cell) {
        return !board.slots[cell] && board.rescueGinerManSize[cell] != RescueGingerManSize::Null;
    };
    // After an absent cell's "0" the record writes its walls, jelly and milk, which the reader passes over, and
    // nothing of its safe mark.
    const auto isMarkWithoutCell = [&](BoardPosition cell) {
        return !board.slots[cell] && (board.wallsH[cell] || board.wallsV[cell] || board.jellyTile[cell] ||
                                      board.milkTile[cell] || board.safeObsSlot[cell]);
    };

    std::vector<std::string_view> parts;
    if (!board.listMovingSlot.empty() || !board.listRotationSlot.empty()) parts.push_back("sections");
    // An X of -1 means that the gate is not placed; either gate alone is enough to be reported.
    if (board.gateEnterX != -1 || board.gateExitX != -1) parts.push_back("gates");
    // In the bring-down mode these marks belong to the level, so they are reported only for other
    // targets.
    if (level.target != GoalTarget::BringDown && std::ranges::any_of(kAllBoardPositions, isMarked)) {
        parts.push_back("bring-down marks outside that mode");
    }
    if (std::ranges::any_of(kAllBoardPositions, isLoosePicture)) parts.push_back("rail pictures without a link");
    if (std::ranges::any_of(kAllBoardPositions, isFigureWithoutCell)) parts.push_back("figures on absent cells");
    if (std::ranges::any_of(kAllBoardPositions, isMarkWithoutCell)) {
        parts.push_back("walls, jelly, milk and safe marks on absent cells");
    }
    // True when exactly one mark is set: X values of 3 and -1 are reported, while 3 and 5, or -1
    // and -1, are not.
    if ((board.tutorial1X == -1) != (board.tutorial2X == -1)) parts.push_back("a single tutorial mark");
    return parts;
}

}  // namespace hm
