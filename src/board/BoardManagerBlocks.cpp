/*
 * Fills the existing cells with their blocks from the level data and then joins the pieces that
 * span several cells: yarn, rails and rescue figures. GenerateBlocks empties the per-kind lists
 * and sends each cell through CompatibleCreateBlock, which appends to those lists and passes the
 * kinds that differ by colour or level on to PlaceFamilyMember. SetYarnBlocks puts yarn only where
 * no block stands, so it has to follow GenerateBlocks. The rail and figure passes read the board
 * data and need the cells, and they leave out what does not fit: a rail that fails to close or a
 * figure that overhangs.
 */
#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/blocks/BlockPlacement.h"
#include "board/blocks/acting/CandyFactory.h"
#include "board/blocks/acting/Crow.h"
#include "board/blocks/acting/GreenSlime.h"
#include "board/blocks/acting/PastryBag.h"
#include "board/blocks/goals/GoalBlocks.h"
#include "board/blocks/layered/InertBlocks.h"
#include "board/blocks/layered/NumberChocolateBlock.h"
#include "board/blocks/layered/SpriteDrink.h"
#include "board/blocks/links/Yarn.h"
#include "board/cells/SlotGravity.h"
#include "board/spawn/ContentAssistant.h"
#include "level/Beside.h"
#include "level/MapData.h"
#include "level/RailPictures.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"

namespace hm {
namespace {

// The kinds of a family follow each other in runs of three, one per level, so an offset divided by
// this gives the family and the remainder gives the level.
constexpr int kLevelsPerFamily = 3;

// A negative colour becomes a huge index in the cast, so at() throws instead of reading outside
// the table.
std::string_view ColorLetter(int color) { return BoardManager::chipTypesSimple.at(std::size_t(color)); }

// Relies on the enum order. Offset 7 from Digging_HP1 gives family 7 / 3 = 2 and level 7 % 3 + 1 =
// 2, hence "Obstacle_D_Question_b1_lv2". Treasure kinds count from their own first value and name
// the family by number: offset 4 gives "Obstacle_D_normal_Treasure_G2_lv2".
std::string DigTemplate(IBlockType kind) {
    constexpr std::array kFamilies = {"Obstacle_D_normal_lv", "Obstacle_D_normal_Candy_lv", "Obstacle_D_Question_b1_lv",
                                      "Obstacle_D_Question_b2_lv", "Obstacle_D_Question_b3_lv"};
    const int index = kind - (IsDiggingTreasure(kind) ? IBlockType::Digging_HP1_Treasure_G1 : IBlockType::Digging_HP1);
    const int family = index / kLevelsPerFamily;
    const int level = index % kLevelsPerFamily + 1;
    if (IsDiggingTreasure(kind)) return fmt::format("Obstacle_D_normal_Treasure_G{0}_lv{1}", family + 1, level);
    return fmt::format("{}{}", kFamilies.at(std::size_t(family)), level);
}

// The kinds that differ by colour or by hit points.
void PlaceFamilyMember(BoardManager& board, Slot& cell, IBlockType kind) {
    if (IsCandyFactory(kind)) {
        const std::string name = fmt::format("Eff_jam_{}", ColorLetter(kind - IBlockType::CandyFactory_1));
        board.listCandyFactory.emplace_back(PlaceBlock<CandyFactory>(cell, name, "JamBottle_"));
    } else if (IsCrunky(kind)) {
        PlaceBlock<BlockInterface>(cell, fmt::format("Obstacle_Crunky_lv{}", kind - IBlockType::Crunky_HP1 + 1),
                                   "Block_");
    } else if (IsDigging(kind)) {
        PlaceBlock<BlockInterface>(cell, DigTemplate(kind), "Block_");
    } else if (IsSpriteDrink(kind)) {
        // The level stays zero-based here, while DigTemplate adds one to get the number in a
        // template name.
        const auto [color, level] = std::div(kind - IBlockType::SpriteDrink_1_HP1, kLevelsPerFamily);
        PlaceBlock<SpriteDrink>(cell, fmt::format("Obstacle_Sprite_Drink_{}", ColorLetter(color)), "SpriteDrink_",
                                color, level);
    } else if (MapData::IsNumberChocolate(kind)) {
        // The plain kind draws its colour at random. The others carry it as their offset, so
        // NumberChocolate_1 has colour 0.
        const int color = kind == IBlockType::NumberChocolate ? board.boardData->GetRandomChip()
                                                              : kind - IBlockType::NumberChocolate_1;
        board.listNumberChocolate.emplace_back(PlaceBlock<NumberChocolateBlock>(
            cell, "Obstacle_Number_Chocolate", "NumberChocolate_", color, board.boardData->inOrder(cell.x, cell.y)));
    }
}

void PlaceDigBlank(Slot& cell) {
    PlaceBlock<DigBlank>(cell, "Obstacle_D_Blank", "DigBlank_");
    // With canBeCrush off, SlotCrush and BlockCrush return before they touch the chip or the
    // block, so hits leave this cell as it is.
    cell.canBeCrush = cell.canBeControl = false;
    for (const Side side : Utils::straightSides) cell.SetWall(side);
}

PastryBag& PlacePastryBag(Slot& cell, int turns, int chocolates) {
    PastryBag& bag = PlaceBlock<PastryBag>(cell, "Obstacle_pastrybag_idle", "PastryBag_");
    bag.makeTurnCount = turns;
    bag.makeChocolateCount = chocolates;
    return bag;
}

// The cast turns both an absent block and a block of another kind into null, and that null is what
// ends the walk in LinkYarns.
Yarn* YarnAt(const BoardManager& board, BoardPosition cell) {
    return dynamic_cast<Yarn*>(board.GetBlock(cell.x, cell.y));
}

// A portal is drawn on its cell's top edge.
void PlacePortal(Slot& cell, Side edge, int color) {
    // The picture is turned from the top edge by quarter turns, in the order left, bottom, right.
    // Any other side keeps it unturned.
    const float degrees = edge == Side::Left ? 90 : edge == Side::Bottom ? 180 : edge == Side::Right ? 270 : 0;
    // The counter in SetRailSlot keeps growing, so it is wrapped here and the letters repeat once
    // all colours are used.
    const std::string name = fmt::format("EffPotal{}", ColorLetter(color % kChipColorCount));
    ContentAssistant::main->GetItem(name, cell.transform().Position(), degrees).SetParent(&cell.gameObject());
}

// Links the cell to the next of its rail, and answers that cell. Null where the rail ends.
Slot* LinkRailCell(const BoardManager& board, Slot& cell, int& portalColor) {
    const MapBoardData& data = *board.boardData;
    const auto link = data.dicRailNextPosition.find({cell.x, cell.y});
    if (link == data.dicRailNextPosition.end()) return nullptr;
    Slot* next = board.GetSlot(link->second);
    // Set even when the next cell turns out to be null. SetRailSlot uses this flag as its visited
    // mark, so without it a closed rail would be walked for ever.
    cell.isRailRoad = true;
    cell.railNextSlot = next;
    // The larger of the two distances counts, so a diagonal neighbour is still adjacent: (2, 3) to
    // (3, 4) gives 1 and no portal, (2, 3) to (5, 3) gives 3 and a pair of portals.
    if (next && std::max(std::abs(next->x - cell.x), std::abs(next->y - cell.y)) > 1) {
        PlacePortal(cell, RailPieceOf(data.railImage(cell.x, cell.y)).exit, portalColor);
        // The colour advances only after the second portal, so both ends of one jump share it and
        // the next jump gets another.
        PlacePortal(*next, RailPieceOf(data.railImage(next->x, next->y)).entry, portalColor++);
    }
    return next;
}

// Expects an area that lies on the board. Each covered cell stores the figure's size and its own
// offset from the top left cell: with left 2 and top 5, cell (3, 4) stores 1 and 1, as y falls
// from the top row down.
void PlaceFigure(BoardManager& board, const CellArea& area, RescueGingerManSize size) {
    MapBoardData& data = *board.boardData;
    for (const BoardPosition cell : kAllBoardPositions) {
        if (!area.Contains(cell.x, cell.y)) continue;
        data.rescueGinerManSize[cell] = size;
        data.rescueGingerManSubPosX[cell] = cell.x - area.left;
        data.rescueGingerManSubPosY[cell] = area.top - cell.y;
    }

    if (!board.rescueGingerManGroup) board.rescueGingerManGroup = board.slotGroup->AddChild("GingerMen");
    // Templates are named with the long side first and exist in one orientation. An area 2 wide
    // and 1 high takes "Eff_Saveginger_21" turned by 90 degrees, and one 1 wide and 2 high takes
    // the same template unturned.
    const auto [shortSide, longSide] = std::minmax(area.width, area.height);
    const Vec3 center =
        (board.GetSlotPosition(area.left, area.top) + board.GetSlotPosition(area.Right(), area.Bottom())) / 2.0f;
    GameObject& figure = ContentAssistant::main->GetItem(fmt::format("Eff_Saveginger_{}{}", longSide, shortSide),
                                                         center, area.height < area.width ? 90 : 0);
    // The name made from the top left cell is also the key in ObjRescueGingerMan. Two figures
    // cannot share that cell, so the keys do not collide.
    figure.name = fmt::format("{0}x{1}", area.left, area.top);
    figure.SetParent(board.rescueGingerManGroup.get());
    board.ObjRescueGingerMan[figure.name] = figure;
}

}  // namespace

void BoardManager::GenerateBlocks() {
    // CompatibleCreateBlock only appends and counts up, so what is left from the previous board
    // must go before the loop starts.
    listCrowBlock.clear();
    listCandyFactory.clear();
    listPastryBag.clear();
    listSlime.clear();
    listMilkCarton.clear();
    listNumberChocolate.clear();
    ObjRescueGingerMan.clear();
    remainRescueFriendInBoard = 0;
    holdCount = 0;

    for (const BoardPosition cell : kAllBoardPositions) {
        if (!GetSlot(cell)) continue;
        CompatibleCreateBlock(cell.x, cell.y, boardData->blocks[cell], boardData->param1[cell],
                              boardData->param2[cell]);
    }
    SlotGravity::Reshading();
}

// The cell must exist, since the reference is taken without a test; GenerateBlocks skips the
// absent ones. A kind that PlaceFamilyMember does not recognise either leaves the cell without a
// block.
void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType kind, int param1, int param2) {
    Slot& cell = *Ref<Slot>(GetSlot(x, y));
    switch (kind) {
        case IBlockType::ChocolateJail: PlaceBlock<BlockInterface>(cell, "ChocolateJail", "ChocolateJail_"); break;
        case IBlockType::Crow: listCrowBlock.emplace_back(PlaceBlock<Crow>(cell, "Eff_Crow_idle", "Block_")); break;
        case IBlockType::MagicalCrow:
            listCrowBlock.emplace_back(PlaceBlock<Crow>(cell, "Eff_MC_idle", "Block_"));
            break;
        case IBlockType::PastryBag: listPastryBag.emplace_back(PlacePastryBag(cell, param1, param2)); break;
        case IBlockType::DiggingBlank: PlaceDigBlank(cell); break;
        case IBlockType::Pocket: PlaceBlock<Pocket>(cell, "Obstacle_Pocket", "Pocket_"); break;
        case IBlockType::GreenSlime:
            listSlime.emplace_back(PlaceBlock<GreenSlimeParent>(cell, "Obstacle_Slime_body_idle", "Slime_"));
            break;
        case IBlockType::MilkCarton:
            listMilkCarton.emplace_back(PlaceBlock<MilkCarton>(cell, "Obstacle_MilkCarton", "MilkCorton_"));
            break;
        case IBlockType::RescueFriend:
            ++remainRescueFriendInBoard;
            PlaceBlock<RescueFriend>(cell, "Obstacle_gingerman_idle", "RescueFriend");
            break;
        default: PlaceFamilyMember(*this, cell, kind);
    }
}

// Works in two passes, because links can only be made once all pieces stand. The first lays yarn
// from each button towards the next button on each side, the second starts at each button again
// and links neighbours. A button with no partner in line gets no yarn from its own runs.
void BoardManager::SetYarnBlocks() {
    for (const BoardPosition cell : kAllBoardPositions) {
        if (!GetSlot(cell) || !boardData->yarn[cell] || boardData->clothButton[cell] <= 0) continue;
        for (const Side side : Utils::straightSides) {
            const BoardPosition next = Beside(cell, side);
            // The search starts one step away, hence the distance 1. With buttons at (1, 4) and
            // (4, 4) and yarn between them, it passes (2, 4) and (3, 4) and answers 3.
            const int distance = FindYarnPath(side, next.x, next.y, 1);
            if (distance != -1) CreateYarnAndClothButton(side, cell.x, cell.y, distance);
        }
    }
    for (const BoardPosition cell : kAllBoardPositions) {
        Yarn* button = boardData->clothButton[cell] > 0 ? YarnAt(*this, cell) : nullptr;
        if (!button) continue;
        for (const Side side : Utils::straightSides) LinkYarns(button, side, cell.x, cell.y);
    }
}

// Walks straight on while the cells exist and are marked as yarn. Answers the distance of the
// first button met, or -1 when the run breaks off before one.
int BoardManager::FindYarnPath(Side side, int x, int y, int distance) const {
    for (BoardPosition cell(x, y); GetSlot(cell) && boardData->yarn[cell]; cell = Beside(cell, side), ++distance) {
        if (boardData->clothButton[cell] > 0) return distance;
    }
    return -1;
}

// Covers the starting button and the cells before the far one, but not the far button, which makes
// its own run back. For buttons at x 1 and 4 the run to the right covers 1, 2 and 3, and the run
// to the left covers 4, 3 and 2, so the middle pieces get yarn on both sides and the ends on one.
void BoardManager::CreateYarnAndClothButton(Side side, int x, int y, int distance) {
    for (BoardPosition at(x, y); distance > 0; at = Beside(at, side), --distance) {
        Slot& cell = *Ref<Slot>(GetSlot(at));
        // A second run through the same cell finds the piece already there and only adds its side.
        // A block of another kind is kept, and the cast below then skips the cell.
        if (!cell.block) PlaceBlock<Yarn>(cell, "Yarn", "Yarn_").CreateClothButton(boardData->clothButton[at]);
        if (Yarn* piece = YarnAt(*this, at)) piece->CreateYarn(side);
    }
}

void BoardManager::LinkYarns(Yarn* curYarn, Side side, int x, int y) {
    for (BoardPosition at = Beside({x, y}, side); Yarn* next = YarnAt(*this, at); at = Beside(at, side)) {
        // exchange hands back the piece before the step, so the old piece is linked to the new one
        // while curYarn moves on. The far button is linked too before the walk stops.
        std::exchange(curYarn, next)->SetSideYarn(side, next);
        if (next->clothButtonLevel > 0) return;
    }
}

void BoardManager::SetRailSlot() {
    listRailStartSlot.clear();
    int portalColor = Random::Below(kChipColorCount);
    for (const BoardPosition at : kAllBoardPositions) {
        Slot* start = GetSlot(at);
        // Cells marked by an earlier walk are skipped, so a rail is followed from just one
        // starting cell.
        if (!start || !boardData->rail[at] || start->isRailRoad) continue;
        Slot* cell = start;
        // The start is not marked until LinkRailCell has run on it, so the test has to come last.
        // For a rail A, B, C, A the third call answers A, now marked, and the walk ends at the
        // start. A walk that ends at null or runs into another marked cell is not listed.
        do {
            cell = LinkRailCell(*this, *cell, portalColor);
        } while (cell && !cell->isRailRoad);

        if (cell == start) {
            listRailStartSlot.emplace_back(start);
        } else {
            Log::Warning("Level {}: the rail from ({}, {}) does not close, and stands still", MapData::main->gid, at.x,
                         at.y);
        }
    }
}

void BoardManager::GenerateRescueGingerMan() {
    for (const auto& [key, figure] : std::exchange(ObjRescueGingerMan, {})) {
        if (figure) figure->Destroy();
    }
    // The anchors are moved out first because PlaceFigure writes the size into every covered cell.
    // Reading the live grid would take those cells for the anchors of further figures.
    const Grid<RescueGingerManSize> anchors = std::exchange(boardData->rescueGinerManSize, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RescueGingerManSize size = anchors(x, y);
            if (size == RescueGingerManSize::Null) continue;
            const CellArea area{x, y, Utils::GetRescueGingerManSizeWidth(size),
                                Utils::GetRescueGingerManSizeHeight(size)};
            if (area.IsOnBoard()) {
                PlaceFigure(*this, area, size);
            } else {
                Log::Warning("Level {}: the figure at ({}, {}) overhangs the board, and is left out",
                             MapData::main->gid, x, y);
            }
        }
    }
}

}  // namespace hm
