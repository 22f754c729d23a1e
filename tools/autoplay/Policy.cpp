/*
 * Chooses a swap by estimating what each possible one would do at once. ChooseSwap() asks the game
 * for its moves and, for the greedy policy, scores them with Worth(), which either exchanges the
 * two chips for a moment and follows the matches, or adds up what two combined specials would
 * reach. A Forecast does the adding: it goes from crushed chips to the blasts they set off and the
 * blocks they hit, and counts no cell twice. What falls afterwards is not foreseen.
 */
#include "autoplay/Policy.h"

#include "board/BoardManager.h"
#include "board/blocks/layered/SpriteDrink.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotForChip.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// What things are worth, a plain crushed chip being 1.
constexpr float kGoalPiece = 8;
constexpr float kGoalBlockHit = 14;
constexpr float kObstacleHit = 5;
constexpr float kStepTowardsExit = 7;
constexpr float kLineBomb = 14;
constexpr float kAreaBomb = 18;
constexpr float kRainbow = 36;
constexpr float kGoalSpecial = 50;
constexpr float kFiringCost = 6;     // a special that reaches nothing of use is better kept
constexpr float kPerRowDown = 0.1f;  // low matches stir more of the board

// Maps a run of block codes to the goal they count for. HitBlock() tests the range, so a family's
// codes must lie together in the enum with no other kind between them.
struct BlockGoal {
    IBlockType first, last;
    CollectBlockType goal;
};
constexpr BlockGoal kBlockGoals[] = {
    {IBlockType::ChocolateJail, IBlockType::ChocolateJail, CollectBlockType::ChocolateJail},
    {IBlockType::Crunky_HP1, IBlockType::Crunky_HP3, CollectBlockType::Crunky},
    {IBlockType::Crow, IBlockType::Crow, CollectBlockType::Crow},
    {IBlockType::MagicalCrow, IBlockType::MagicalCrow, CollectBlockType::MagicalCrow},
    {IBlockType::Digging_HP1_Collect, IBlockType::Digging_HP3_Collect, CollectBlockType::DiggingCandy},
    {IBlockType::Digging_HP1_Treasure_G1, IBlockType::Digging_HP3_Treasure_G1, CollectBlockType::DiggingTreasure_G1},
    {IBlockType::Digging_HP1_Treasure_G2, IBlockType::Digging_HP3_Treasure_G2, CollectBlockType::DiggingTreasure_G2},
    {IBlockType::Digging_HP1_Treasure_G3, IBlockType::Digging_HP3_Treasure_G3, CollectBlockType::DiggingTreasure_G3},
    {IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3, CollectBlockType::CarbonatedDrink},
};

bool IsWanted(CollectBlockType goal) { return GameMain::main->countOfEachTargetCount[goal] > 0; }

Slot* CellAt(BoardPosition at) { return BoardManager::main->GetSlot(at); }

bool LiesOverFigure(const Slot& cell) {
    return IsWanted(CollectBlockType::RescueGingerMan) &&
           BoardManager::main->boardData->rescueGinerManSize(cell.x, cell.y) != RescueGingerManSize::Null;
}

bool WantsJelly(const Slot& cell) {
    return IsWanted(CollectBlockType::Jelly) && !cell.IsPaintedJelly && !cell.isRailRoad;
}

bool IsItem(const Chip* chip) { return chip && !chip->destroyable; }

// How far an item in the cell is from leaving the board. A fall that ends at no exit counts extra.
int StepsToExit(const Slot& start) {
    constexpr int kPerStepOffCourse = 4;
    const Slot* cell = &start;
    int steps = 0;
    // Follows the fall to an exit or a dead end. The cap on steps ends the walk even if the cells
    // lead in a circle.
    for (; !cell->bringDownEndSlot && cell->GetNearSlotDropDown() && steps < int(kBoardCellCount); ++steps) {
        cell = cell->GetNearSlotDropDown();
    }
    // The starting value stands when the board has no exit. Otherwise a fall of 3 steps that stops
    // 2 columns from the nearest exit gives 3 + 4 * 2 = 11, and one that ends in an exit gives
    // just its steps.
    int offCourse = kBoardWidth + kBoardHeight;
    for (const BoardPosition at : kAllBoardPositions) {
        if (!CellAt(at) || !CellAt(at)->bringDownEndSlot) continue;
        offCourse = std::min(offCourse, std::abs(at.x - cell->x) + std::abs(at.y - cell->y));
    }
    return steps + kPerStepOffCourse * offCourse;
}

// What one swap would do at once, added up while the two chips stand exchanged.
class Forecast {
public:
    // Reads where the items stand now, so the Forecast for a match must be made after the chips
    // have changed places.
    Forecast() {
        for (const Chip* chip : BoardManager::main->GetChips()) {
            if (IsItem(chip)) MarkWayOut(*chip->GetSlot());
        }
    }

    void AddMatch(const Solution& match) {
        // The arms reach out from the cell where they meet: x 4 with negH 1 and posH 2 gives
        // columns 3 to 6. With both arms that cell is listed twice, which the marks in Crush()
        // even out.
        std::vector<BoardPosition> cells;
        for (int i = -match.negH; match.h && i <= match.posH; ++i) cells.emplace_back(match.x + i, match.y);
        for (int i = -match.negV; match.v && i <= match.posV; ++i) cells.emplace_back(match.x, match.y + i);
        const bool onJelly = std::ranges::any_of(cells, [](BoardPosition at) { return CellAt(at)->IsPaintedJelly; });
        for (const BoardPosition at : cells) {
            Crush(at, match.color, onJelly);
            HitNeighbours(*CellAt(at), match.color);
        }
        AddSpecial(match);
    }

    // Both chips are spent, and the combination goes off in the second cell.
    void AddCombination(const Slot& from, const Slot& to) {
        const Chip &a = *from.GetChip(), &b = *to.GetChip();
        const auto count = [&](ChipType type) { return int(a.chipType == type) + int(b.chipType == type); };
        const int rainbows = count(ChipType::RainbowBomb), bombs = count(ChipType::SimpleBomb);
        const int lines = count(ChipType::HBomb) + count(ChipType::VBomb);
        // Marked first, so that the blasts neither count the two spent chips nor set them off
        // again.
        hit_(from.x, from.y) = hit_(to.x, to.y) = true;
        if (rainbows == 2) return Blast(to, kBoardWidth, kBoardHeight, kNoColor);
        if (rainbows == 1) return CrushColor(a.id == kNoColor ? b : a, to.IsPaintedJelly);
        if (bombs == 2) return Blast(to, 2, 2, a.id);
        // The number of bombs widens the lines: two line specials clear one row and one column,
        // while a line with a bomb clears three rows or three columns.
        if (lines == 2 || count(ChipType::HBomb) == 1) Blast(to, kBoardWidth, bombs, a.id);
        if (lines == 2 || count(ChipType::VBomb) == 1) Blast(to, bombs, kBoardHeight, a.id);
    }

    float worth = 0;

private:
    void MarkWayOut(const Slot& item) {
        const Slot* cell = item.GetNearSlotDropDown();
        // Stops at a cell already marked, since the way on from there was marked with it. That
        // also ends a circular path.
        for (; cell && !underItem_(cell->x, cell->y); cell = cell->GetNearSlotDropDown())
            underItem_(cell->x, cell->y) = true;
    }

    void AddSpecial(const Solution& match) {
        using enum CollectBlockType;
        const auto add = [this](float plain, CollectBlockType goal) { worth += IsWanted(goal) ? kGoalSpecial : plain; };
        // The most valuable special comes first, and one match adds at most one. For a line
        // special, a match with a vertical arm counts towards the row bomb, another towards the
        // column bomb.
        if (match.itemBlock51Count > 0) return add(kRainbow, MakeRainbowChip);
        if (match.itemBlock33Count > 0) return add(kAreaBomb, MakeSimpleBomb);
        if (match.itemBlock41Count > 0) return add(kLineBomb, match.v ? MakeHBomb : MakeVBomb);
    }

    void Crush(BoardPosition at, int color, bool paintsJelly) {
        const Slot* cell = CellAt(at);
        // The cell is marked before anything is fired, so two specials in each other's reach do
        // not call each other without end. A cell that cannot be crushed stays unmarked.
        if (!cell || !cell->canBeCrush || std::exchange(hit_[at], true)) return;
        if (cell->GetBlock()) return HitBlock(*cell, color);
        if (paintsJelly && WantsJelly(*cell)) worth += kGoalPiece;
        if (cell->IsExistRockCandy() && (IsWanted(CollectBlockType::RockCandy) || LiesOverFigure(*cell)))
            worth += kGoalPiece;

        const Chip* chip = cell->GetChip();
        if (!chip || IsItem(chip)) return;
        worth += 1 + (underItem_[at] ? kStepTowardsExit : 0);
        // Colour goals share their numbers with chip ids, so the id can be cast straight to the
        // goal.
        if (chip->id != kNoColor && IsWanted(CollectBlockType(chip->id))) worth += kGoalPiece;
        if (chip->chipType == ChipType::NumberChocolate) worth += kGoalSpecial;
        if (chip->powerId != Chip::kPlain) worth -= kFiringCost;
        Fire(chip->chipType, *cell, chip->id);
    }

    void Fire(ChipType special, const Slot& cell, int color) {
        if (special == ChipType::HBomb) Blast(cell, kBoardWidth, 0, color);
        if (special == ChipType::VBomb) Blast(cell, 0, kBoardHeight, color);
        if (special != ChipType::SimpleBomb) return;
        // A 3 by 3 square plus one more cell in each of the four directions: 9 + 4 = 13 cells
        // where the board has room.
        Blast(cell, 1, 1, color);
        Blast(cell, 2, 0, color);
        Blast(cell, 0, 2, color);
    }

    void Blast(const Slot& centre, int reachX, int reachY, int color) {
        for (const BoardPosition at : kAllBoardPositions) {
            if (std::abs(at.x - centre.x) > reachX || std::abs(at.y - centre.y) > reachY) continue;
            Crush(at, color, centre.IsPaintedJelly);
        }
    }

    // A rainbow takes every chip of its partner's colour, and fires each as its partner would.
    void CrushColor(const Chip& partner, bool paintsJelly) {
        for (const Chip* chip : BoardManager::main->GetChips()) {
            if (chip->id != partner.id) continue;
            const Slot& cell = *chip->GetSlot();
            Crush({cell.x, cell.y}, partner.id, paintsJelly);
            // Crush() skips the partner itself, whose cell is marked already, but it still fires
            // here like the others. A plain partner fires nothing.
            Fire(partner.chipType, cell, partner.id);
        }
    }

    void HitNeighbours(const Slot& cell, int color) {
        for (const Side side : Utils::straightSides) {
            const Slot* near = BoardManager::main->GetNearSlot(cell.x, cell.y, side);
            const BlockInterface* block = near && !cell.GetBlock() ? near->GetBlock() : nullptr;
            if (block && block->CanBeCrushedByNearSlot()) Crush({near->x, near->y}, color, false);
        }
    }

    void HitBlock(const Slot& cell, int color) {
        const BlockInterface& block = *cell.GetBlock();
        const auto* drink = dynamic_cast<const SpriteDrink*>(&block);
        // A drink takes hits of its own colour alone.
        if (!block.EnableBoosterHammer() || (drink && drink->DrinkID != color)) return;
        const bool isGoal = std::ranges::any_of(kBlockGoals, [&](const BlockGoal& kinds) {
            return IsBetween(block.blockType, kinds.first, kinds.last) && IsWanted(kinds.goal);
        });
        const bool hidesGoal = underItem_(cell.x, cell.y) || LiesOverFigure(cell) || WantsJelly(cell) ||
                               (cell.IsExistRockCandy() && IsWanted(CollectBlockType::RockCandy));
        // A block that is itself a goal is worth 14, one that covers something wanted 8, and a
        // mere obstacle 5.
        worth += isGoal ? kGoalBlockHit : hidesGoal ? kGoalPiece : kObstacleHit;
    }

    Grid<bool> hit_;
    Grid<bool> underItem_;  // an item has to fall through the cell
};

float WorthOfMatches(const GameMain::Move& move, const Slot& from, const Slot& to) {
    // The chips change places so that MatchAnaliz() sees the board after the swap. The same call
    // at the end puts them back, so nothing between the two may return early.
    GameMain::AnalizSwap(move);
    Forecast forecast;
    for (const auto& [cell, origin] : {std::pair(&from, &to), std::pair(&to, &from)}) {
        if (const auto match = cell->slotForChip->MatchAnaliz()) forecast.AddMatch(*match);
        // An item now in one cell came from the other. Going from 11 steps to 9 adds 7 * 2 = 14,
        // and moving away from the exit counts against the swap.
        if (IsItem(cell->GetChip()))
            forecast.worth += kStepTowardsExit * float(StepsToExit(*origin) - StepsToExit(*cell));
    }
    GameMain::AnalizSwap(move);
    return forecast.worth;
}

float Worth(const GameMain::Move& move) {
    const Slot &from = *CellAt({move.fromX, move.fromY}), &to = *CellAt({move.toX, move.toY});
    // A move with a solution makes a match. The others are combinations, which are scored without
    // exchanging the chips.
    if (move.solution) return WorthOfMatches(move, from, to) - kPerRowDown * float(move.fromY);
    Forecast forecast;
    forecast.AddCombination(from, to);
    return forecast.worth;
}

}  // namespace

std::optional<SwapMove> ChooseSwap(Policy policy, RandomStream& random) {
    std::optional<SwapMove> best;
    float bestWorth = 0;
    for (const GameMain::Move& move : GameMain::FindMoves()) {
        // The random part decides between near equals for the greedy policy and is the whole
        // choice for the other.
        const float worth = random.Value() + (policy == Policy::Greedy ? Worth(move) : 0);
        // The first move is taken whatever its worth, since firing costs can make it negative. No
        // moves at all gives an empty result, on which the caller waits for a shuffle.
        if (best && worth <= bestWorth) continue;
        best = {{move.fromX, move.fromY}, {move.toX, move.toY}};
        bestWorth = worth;
    }
    return best;
}

}  // namespace hm
