/*
 * Drops a new piece into an empty source cell as soon as gravity allows. Update looks first for a
 * due bring-down item, then for a weighted list, and otherwise uses the fixed list, falling back
 * to a random colour when that is used up. New pieces appear one cell upstream. The cell must hold
 * no chip or block and must not be paused.
 */
#include "board/cells/SlotGenerator.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/SimpleChip.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// The drop list of the source that now stands in the cell, or null.
template <class List>
const List* FindList(const Slot& cell, const std::map<BoardPosition, BoardPosition>& sources,
                     const std::map<BoardPosition, List>& lists) {
    // Two lookups: the cell's position gives the position the list is filed under, and that gives
    // the list. A miss in either gives null.
    const auto source = sources.find({cell.x, cell.y});
    const auto list = source == sources.end() ? lists.end() : lists.find(source->second);
    return list == lists.end() ? nullptr : &list->second;
}

}  // namespace

void SlotGenerator::Awake() {
    slot = Get<Slot>();
    slotForChip = Get<SlotForChip>();
    slot->generator = true;
    // Worked out once, so the cell's drop direction has to be set before this wakes.
    vCreateOffset = slot->UpstreamOffset();
}

void SlotGenerator::Update() {
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    if (!game || !board) return;
    game->isJustGenerateChip = false;
    if (slotForChip->chip || slot->block || slot->isPausingGravity || !game->CanIGravity()) return;

    if (IsBringDownDue()) {
        board->GetBringDownChip(slot->x, slot->y, EntryPosition());
        return;
    }
    const auto* weighted =
        FindList(*slot, board->dicGeneratorSpecialDrop, board->boardData->dicGeneratorSpecialDropBlock);
    weighted ? DropWeighted(*weighted) : DropFixed();
    board->SetChipPositionNextDownChip(slot->x, slot->y);
    game->isJustGenerateChip = true;
}

bool SlotGenerator::IsBringDownDue() const {
    const GameMain& game = *GameMain::main;
    // Created minus collected: with 3 created, a target of 5 and 4 still to collect, 3 - 5 + 4 = 2
    // are on the board.
    const int onBoard = game.createdBringDownCount - game.targetBringDownCount + game.targetBringDownRemainCount;
    return MapData::main->target == GoalTarget::BringDown && BoardManager::main->bringDownGenerator(slot->x, slot->y) &&
           onBoard < MapData::main->keepShowBringDownObjectCount &&
           game.createdBringDownCount < game.targetBringDownCount;
}

void SlotGenerator::DropWeighted(const MapDataGeneratorSpecialDrop& list) {
    const MapDataDropProbBlock* entry = GameMain::main->isGameResult ? nullptr : list.Draw();
    if (!entry) return DropRandom();
    const Powerup powerup = MapData::ChipTypeToPowerup(entry->chipType);
    if (powerup == Powerup::Chameleon) return DropRandom();
    // List colours start at 1 and chip colours at 0; max keeps an entry of 0 from becoming -1.
    Drop(powerup, std::max(0, entry->chipColor - 1));
}

void SlotGenerator::DropFixed() {
    if (generatorDropIndex >= MapData::MaxDropList) return DropRandom();
    const BoardManager& board = *BoardManager::main;
    const auto* list = FindList(*slot, board.dicGeneratorDrop, board.boardData->dicGeneratorDropBlock);
    if (!list) return;
    // The index moves on only when an entry is used, and the bound above keeps it below
    // MaxDropList.
    const MapDataDropBlock& entry = list->dropBlocks[static_cast<std::size_t>(generatorDropIndex++)];
    const int color = entry.chipColor == kRandomChip ? board.boardData->GetRandomChip() : entry.chipColor - 1;
    Drop(MapData::ChipTypeToPowerup(entry.chipType), color);
}

void SlotGenerator::DropRandom() { Drop(Powerup::None, BoardManager::main->boardData->GetRandomChip()); }

void SlotGenerator::Drop(Powerup powerup, int color) {
    BoardManager& board = *BoardManager::main;
    if (powerup == Powerup::None) {
        Chip* chip = board.GetNewSimpleChip(slot->x, slot->y, EntryPosition(), color);
        if (auto* plain = dynamic_cast<SimpleChip*>(chip)) plain->AttachOCCToken();
    } else if (Chip* piece = board.AddPowerup(slot->x, slot->y, powerup, color)) {
        // AddPowerup isn't given a position, so the piece is moved to the entry point afterwards.
        piece->transform().SetPosition(EntryPosition());
    }
}

Vec3 SlotGenerator::EntryPosition() const { return transform().Position() + vCreateOffset; }

}  // namespace hm
