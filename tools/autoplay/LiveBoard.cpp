/*
 * Turns the board in play back into level data. LiveBoard() starts from a copy of the manager's
 * board data, and Record() overwrites the layers it knows for each position that has a cell.
 * Everything else keeps its value from the copy, and the manager's own data is not altered.
 */
#include "autoplay/LiveBoard.h"

#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/blocks/layered/Crunky.h"
#include "board/blocks/layered/Dig.h"
#include "board/cells/RockCandy.h"
#include "board/cells/Slot.h"
#include "board/chips/SimpleChip.h"
#include "level/MapData.h"

namespace hm {
namespace {

constexpr int kHitPointsPerFamily = 3;

// A block keeps the kind that it was placed as, while a code also says how worn it is.
IBlockType Worn(IBlockType kind, IBlockType firstOfFamilies, int hitPoints) {
    // A family's codes follow each other for 1, 2 and 3 hit points. A block placed with 3 lies 2
    // past the family's start, so placedWith is 3; worn down to level 1 it becomes kind - 3 + 1,
    // the family's first code. A level of 0 counts as 1, or the code would fall before the family.
    const int placedWith = (int(kind) - int(firstOfFamilies)) % kHitPointsPerFamily + 1;
    return IBlockType(int(kind) - placedWith + std::max(hitPoints, 1));
}

IBlockType KindOf(const BlockInterface* block) {
    using enum IBlockType;
    if (!block || block->blockType == IBlockType::Yarn) return None;  // yarn is a mark
    const IBlockType kind = block->blockType;
    if (const auto* crunky = dynamic_cast<const hm::Crunky*>(block)) return Worn(kind, Crunky_HP1, crunky->level);
    const auto* dig = dynamic_cast<const Dig*>(block);
    if (!dig) return kind;
    return Worn(kind, kind >= Digging_HP1_Treasure_G1 ? Digging_HP1_Treasure_G1 : Digging_HP1, dig->level);
}

Powerup PowerupOf(const Chip* chip) {
    const auto* plain = dynamic_cast<const SimpleChip*>(chip);
    // A chameleon is told by its subtype, so this has to come before the lookup by chip type.
    // Without a chip the cast gives null.
    if (plain && plain->subType == SimpleChipSubType::Chameleon) return Powerup::Chameleon;
    return chip ? MapData::ChipTypeToPowerup(chip->chipType) : Powerup::None;
}

void Record(const Slot& cell, MapBoardData& data) {
    const BoardPosition at(cell.x, cell.y);
    const Chip* chip = cell.GetChip();
    data.chips[at] = chip ? chip->id + 1 : kNoChip;
    data.powerUps[at] = PowerupOf(chip);
    data.blocks[at] = KindOf(cell.GetBlock());
    data.rockCandyTile[at] = cell.rockCandy ? cell.rockCandy->Level() : 0;
    data.jellyTile[at] = cell.IsPaintedJelly;
    data.yarn[at] = cell.GetBlock() && cell.GetBlock()->blockType == IBlockType::Yarn;
    // The keys look like "3x5". A figure missing there must leave the copy too.
    if (!BoardManager::main->ObjRescueGingerMan.contains(fmt::format("{}x{}", at.x, at.y))) {
        data.RemoveRescueBear(at.x, at.y);
    }
}

}  // namespace

MapBoardData LiveBoard() {
    MapBoardData data = *BoardManager::main->boardData;
    for (const BoardPosition at : kAllBoardPositions) {
        if (const Slot* cell = BoardManager::main->GetSlot(at)) Record(*cell, data);
    }
    return data;
}

}  // namespace hm
