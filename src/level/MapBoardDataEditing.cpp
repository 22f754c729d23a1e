/*
 * Edits a board in place, one cell or one moving or rotating section at a time. A chip is stored
 * as two values in separate grids, its colour and its power-up, and a rail as a flag, a picture
 * and a link to the next cell. The generator methods share a helper that creates the cell's drop
 * list on first use, so setting an entry needs no earlier call that adds the list. Sections are
 * found again by their start or centre cell, which is why a second one on the same cell is
 * ignored.
 */
#include <algorithm>

#include "level/MapData.h"

namespace hm {
namespace {

// The colour that a cell stores for a chip of that kind; nothing for the kinds that no cell stores.
std::optional<int> StoredColor(ChipType chipType, int chipID) {
    using enum ChipType;
    switch (chipType) {
        case SimpleChip:
        case SimpleBomb:
        case HBomb:
        case VBomb: return chipID;
        // The chipID argument is ignored for these kinds: a RainbowBomb passed with 3 is stored as
        // kRandomChip, and telling the kinds apart is left to the power-up grid.
        case None:
        case BringDown:
        case RainbowBomb:
        case CandyChip:
        case ChamelonChip:
        case OreoCracker: return kRandomChip;
        case Empty: return kNoChip;
        default: return std::nullopt;
    }
}

template <typename DropList>
DropList& GeneratorAt(std::map<BoardPosition, DropList>& generators, BoardPosition pos) {
    if (!pos.IsOnBoard()) ThrowOffBoard(pos);
    // An existing list is returned untouched, so adding a generator twice loses no entries.
    return generators.try_emplace(pos, pos.x, pos.y).first->second;
}

auto StartsAt(int x, int y) {
    return [=](const MapDataMovingSlot& section) { return section.startX == x && section.startY == y; };
}

auto CenteredAt(int x, int y) {
    return [=](const MapDataRotationSlot& section) { return section.centerX == x && section.centerY == y; };
}

}  // namespace

void MapBoardData::SetChip(int x, int y, ChipType chipType, int chipID) {
    if (const auto color = StoredColor(chipType, chipID)) {
        chips(x, y) = *color;
        powerUps(x, y) = MapData::ChipTypeToPowerup(chipType);
    }
    // This runs for kinds that store no colour too. A block that cannot hold a chip gives way to
    // the one being placed.
    if (!MapData::IsBlockTypeIncludingChip(blocks(x, y))) blocks(x, y) = IBlockType::None;
}

void MapBoardData::SetRescueBear(int x, int y, int sizeW, int sizeH) {
    rescueGinerManSize(x, y) = Utils::GetRescueGingerManSize(sizeW, sizeH);
}

void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
    rail(x, y) = true;
    dicRailNextPosition[{x, y}] = {nextX, nextY};
}

void MapBoardData::RemoveRail(int x, int y) {
    rail(x, y) = false;
    // SetRailNextPosition does not touch the picture, so an old one left here would show up on a
    // rail laid on this cell later.
    railImage(x, y) = 0;
    dicRailNextPosition.erase({x, y});
}

void MapBoardData::AddGeneratorDropList(BoardPosition pos) { GeneratorAt(dicGeneratorDropBlock, pos); }

void MapBoardData::SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName) {
    auto& entries = GeneratorAt(dicGeneratorDropBlock, pos).dropBlocks;
    // An index outside the list makes at() throw; a negative one turns into a huge unsigned value
    // and is caught the same way.
    entries.at(static_cast<std::size_t>(index)) = MapDataDropBlock::FromCode(blockName);
}

void MapBoardData::AddGeneratorSpecialDropList(BoardPosition pos) { GeneratorAt(dicGeneratorSpecialDropBlock, pos); }

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob) {
    auto& entries = GeneratorAt(dicGeneratorSpecialDropBlock, pos).dropBlocks;
    entries.at(static_cast<std::size_t>(index)) = {MapDataDropBlock::FromCode(blockName), prob};
}

void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight,
                                 int moveCount) {
    if (std::ranges::any_of(listMovingSlot, StartsAt(sx, sy))) return;
    // The section stores its end cell instead of a direction: from (2, 3), moving Right by 4 gives
    // the target (6, 3), and moving Up by 4 gives (2, 7).
    BoardPosition target(sx, sy);
    if (movingDirection == MovingDirection::Right) target.x += moveCount;
    if (movingDirection == MovingDirection::Up) target.y += moveCount;
    if (movingDirection == MovingDirection::Left) target.x -= moveCount;
    if (movingDirection == MovingDirection::Down) target.y -= moveCount;
    listMovingSlot.emplace_back(sx, sy, target.x, target.y, sizeWidth, sizeHeight);
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) { std::erase_if(listMovingSlot, StartsAt(sx, sy)); }

void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork) {
    if (std::ranges::any_of(listRotationSlot, CenteredAt(cx, cy))) return;
    listRotationSlot.emplace_back(isGrid, cx, cy, size, isClockwork);
}

void MapBoardData::RemoveRotationSlot(int cx, int cy) { std::erase_if(listRotationSlot, CenteredAt(cx, cy)); }

}  // namespace hm
