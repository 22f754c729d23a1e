/*
 * Checks a settled board for leftovers and puts the level controller's state into words for error
 * messages. FindBroken() asks in turn whether the controller is idle, whether the cells' contents
 * are sound, whether every spawned chip has a cell, and whether an effect has stayed out of its
 * pool too long; the first fault found is the answer. The last check compares with earlier calls
 * through loans_, so it works only when one Invariants object is used throughout a play.
 */
#include "autoplay/Invariants.h"

#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/BoardPools.h"
#include "level/MapData.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr double kLongestEffectSeconds = 5;

// The first fault wins, and an empty view means none. The pool is asked before the chip's own
// fields, since what a chip in its pool says about its cell no longer counts.
std::string_view FaultOf(const Slot& cell) {
    const Chip* chip = cell.GetChip();
    if (cell.isPausingGravity) return "is left paused";
    if (cell.GetBlock() && cell.GetBlock()->slot != &cell) return "holds a block that belongs elsewhere";
    if (!chip) return {};
    if (!BlocksPool().IsSpawned(chip->gameObject())) return "holds a chip that is back in its pool";
    if (chip->GetSlot() != &cell) return "holds a chip that belongs elsewhere";
    if (chip->destroing || chip->move || !chip->canMove || !chip->IsOnItsCell())
        return "holds a chip that is not at rest";
    return {};
}

std::string FindBrokenCell() {
    for (const BoardPosition at : kAllBoardPositions) {
        const Slot* cell = BoardManager::main->GetSlot(at);
        // A position without a cell is a hole in the board and cannot be at fault.
        const std::string_view fault = cell ? FaultOf(*cell) : "";
        if (!fault.empty()) return fmt::format("the cell {},{} {}", at.x, at.y, fault);
    }
    return {};
}

// The reverse of FindBrokenCell(): if two chips name the same cell, that cell looks sound with the
// one it holds, and the other is found here.
std::string FindHomelessChip() {
    for (const GameObject* object : BlocksPool().Spawned()) {
        const Chip* chip = object->Get<Chip>();
        if (chip && (!chip->GetSlot() || chip->GetSlot()->GetChip() != chip)) return object->name + " is in no cell";
    }
    return {};
}

// Besides chips, the frames of sections and the marks on chips and blocks stay out for as long as they are needed.
bool IsFurniture(const GameObject& object) {
    const auto frames = [&](const MapDataSection& section) {
        return std::find(section.listEffects.begin(), section.listEffects.end(), &object) != section.listEffects.end();
    };
    const MapBoardData& data = *BoardManager::main->boardData;
    return object.GetInParent<Chip>() || object.GetInParent<BlockInterface>() ||
           std::ranges::any_of(data.listMovingSlot, frames) || std::ranges::any_of(data.listRotationSlot, frames);
}

// By the goals' codes in the level record, with how many of each have taken off and not landed.
std::string DescribePendingGoalPieces(const GameMain& game) {
    std::string pending;
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (kind == CollectBlockType::Null) continue;
        // With 10 in the first count and 8 in the second, 2 pieces are in flight.
        const int inFlight = game.countOfEachTargetCount[kind] - game.countOfEachTargetCountPreValue[kind];
        if (inFlight != 0) pending += fmt::format("{}{} {}", pending.empty() ? "" : ", ", goal.blockType, inFlight);
    }
    return pending;
}

}  // namespace

std::string Invariants::FindBroken() {
    if (!GameMain::main->CanIWait()) return "the board is busy; " + DescribeController();
    std::string broken = FindBrokenCell();
    if (broken.empty()) broken = FindHomelessChip();
    return broken.empty() ? FindLostEffect() : broken;
}

std::string Invariants::FindLostEffect() {
    // A changed epoch means that the object has been through its pool since it was noted, so its
    // present use starts a new loan with a new clock.
    std::erase_if(loans_, [](const Loan& loan) { return !loan.object || loan.object->PoolEpoch() != loan.epoch; });
    for (const Pool* pool : {&BlocksPool(), &GameEffectPool(), &GamePlayingPool()}) {
        for (GameObject* object : pool->Spawned()) {
            const bool isKnown = std::ranges::any_of(loans_, [=](const Loan& loan) { return loan.object == object; });
            if (!isKnown && !IsFurniture(*object)) loans_.push_back({object, object->PoolEpoch(), Time::Now()});
        }
    }
    // Loans are appended as time passes and erasing keeps their order, so the front one is the
    // oldest and speaks for all. An effect first seen at 12.0 s is accepted at 16.0 s and reported
    // at 17.5 s.
    const bool isOverdue = !loans_.empty() && Time::Now() - loans_.front().firstSeen > kLongestEffectSeconds;
    return isOverdue ? loans_.front().object->name + " never went back to its pool" : "";
}

std::string DescribeController() {
    const GameMain* game = GameMain::main.get();
    // RunUntil() also asks for this on the way to the lobby, when there may be no level.
    if (!game) return "no level is running";
    std::string description = fmt::format(
        "animate {} matching {} gravity {} rolling {} flying {} playing {} turn over {} drop locked {} spraying {} "
        "result {} moves {}",
        game->animate, game->matching, game->gravity, game->rolling, game->throwingCollectItemCount, game->isPlaying,
        game->isTurnResultEnd, game->isLockDrop, game->canBombCandyFactory, game->isGameResult, game->moveCount);
    if (const std::string pending = DescribePendingGoalPieces(*game); !pending.empty()) {
        description += "; goal pieces not yet landed: " + pending;
    }
    return description;
}

}  // namespace hm
