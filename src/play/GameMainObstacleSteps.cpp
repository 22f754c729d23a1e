/*
 * Plays what the board does by itself between the player's moves. waitDynamicBoard lets
 * waitDynamicBoardCommon run bottles, rails, sliding and rotating sections and crows in that
 * order, with the bottles once more at the end, and then adds pastry bags and slimes. The steps
 * begin with WaitFor, so that each finds the board as the cascades before it left it. Rails and
 * crows hold the board while pieces travel, and let go before they wait again. The level can end
 * during a wait, which is why isGameResult is tested after it in several steps.
 */
#include "board/BoardHold.h"
#include "board/BoardManager.h"
#include "board/blocks/acting/CandyFactory.h"
#include "board/blocks/acting/Crow.h"
#include "board/blocks/acting/GreenSlime.h"
#include "board/blocks/acting/PastryBag.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/SimpleChip.h"
#include "level/Beside.h"
#include "level/RailPictures.h"
#include "platform/animation/Tween.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kCrowLandingSeconds = 0.1f;
constexpr float kMagicalCrowExtraSeconds = 0.4f;
constexpr float kChameleonSeconds = 0.8f;
// Up to this picture number RailPieceOf is asked for the entry side; a higher number gets
// Side::Null.
constexpr int kLastRailPictureWithEntry = 12;

// What a rail carries from one cell to the next.
struct Cargo {
    Ref<Chip> chip;
    Ref<BlockInterface> block;
    bool gravity;
};

Cargo Unload(Slot& cell) {
    // Copied before the cell is cleared, since afterwards the cell no longer leads to its chip and
    // block. An empty cell gives null for both, and Load passes that on.
    const Cargo cargo{cell.GetChip(), cell.block, cell.gravity};
    if (cargo.chip) cargo.chip->ParentRemove();
    cell.SetChip(nullptr);
    cell.SetBlock(nullptr);
    cell.slotGravity->SetEnabled(true);
    return cargo;
}

void Load(Slot& cell, const Cargo& cargo) {
    cell.SetChip(cargo.chip.get());
    cell.SetBlock(cargo.block.get());
    cell.gravity = cargo.gravity;
    if (cargo.block) cargo.block->slot = cell;
    // HoldChip comes last, when both the chip and the block are in the cell.
    if (auto* holder = dynamic_cast<ChipHoldingBlock*>(cargo.block.get())) holder->HoldChip();
}

// A piece that comes through a portal starts just outside the side through which the rail enters. A piece keeps its
// stand off the cell's centre.
void SlideInto(const Slot& cell, const Slot& previous, Component* piece, Vec3 stand, std::vector<Tween>& slides) {
    if (!piece) return;
    const BoardManager& board = *BoardManager::main;
    // Neighbours on a rail are one step apart, so a larger sum means a portal: (3, 4) to (4, 4)
    // gives 1 and slides, (3, 4) to (7, 2) gives 6 and jumps first.
    if (std::abs(cell.x - previous.x) + std::abs(cell.y - previous.y) > 1) {
        const int picture = board.boardData->railImage(cell.x, cell.y);
        const Side entry = picture <= kLastRailPictureWithEntry ? RailPieceOf(picture).entry : Side::Null;
        const BoardPosition outside = Beside({cell.x, cell.y}, entry);
        piece->transform().SetPosition(board.GetSlotPosition(outside.x, outside.y) + stand);
    }
    slides.push_back(
        Tweens::Move(piece->gameObject(), cell.transform().Position() + stand, GameMain::MoveRailAnimationDuration));
}

void AdvanceRail(Slot& start, std::vector<Tween>& slides) {
    // With a, b and c on the ring A, B, C: a is lifted, B takes a while b is lifted, C takes b
    // while c is lifted, and A, empty by now, takes c. The railNextSlot links must lead back to
    // the start, or the loop finds no end.
    Cargo carried = Unload(start);
    Slot* cell = &start;
    do {
        const Slot& previous = *std::exchange(cell, cell->railNextSlot.get());
        const Cargo arriving = std::exchange(carried, Unload(*cell));
        Load(*cell, arriving);
        SlideInto(*cell, previous, arriving.chip.get(), Vec3{0}, slides);
        if (arriving.block) SlideInto(*cell, previous, arriving.block.get(), arriving.block->StandOffset(), slides);
    } while (cell != &start);
}

bool IsAnyBottleFull() {
    // A bottle counts as full while its own completeBombCandyFactory is false. The member of
    // GameMain with the same name is a separate flag.
    return std::ranges::any_of(BoardManager::main->listCandyFactory, [](const Ref<CandyFactory>& bottle) {
        return bottle && !bottle->completeBombCandyFactory;
    });
}

}  // namespace

Routine GameMain::waitDynamicBoard(bool firstMove, float delayTime) {
    while (!*Slot::isFirstJellyComplete) co_await NextFrame();
    if (delayTime > 0) co_await Seconds(delayTime);
    isTurnResultEnd = false;
    // After the end of the game the steps are skipped, but EventCounter still runs.
    if (!isGameResult) {
        co_await waitDynamicBoardCommon(firstMove);
        if (!BoardManager::main->listPastryBag.empty()) co_await DoShotPastryBag();
        if (!BoardManager::main->listSlime.empty()) co_await DoBreedingSlime();
    }
    EventCounter();
}

// Bottles spray before the board moves, and again when the cascades that followed have filled one.
Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
    if (isGameResult) co_return;
    const BoardManager& board = *BoardManager::main;
    if (IsAnyBottleFull()) co_await DoMatchEndProcess();
    // A forced call moves the sections whatever their triggers say, but leaves rails and crows
    // where they are.
    if (!moveBoardForce && !board.listRailStartSlot.empty()) co_await DoMoveRailBoard();
    if (!board.boardData->listMovingSlot.empty()) co_await DoMoveBoard(moveBoardForce);
    if (!board.boardData->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
    if (!moveBoardForce && !board.listCrowBlock.empty()) co_await DoMoveCrow();
    if (IsAnyBottleFull()) co_await DoMatchEndProcess();
    SetBestMovesNull();
}

Routine GameMain::DoMoveRailBoard() {
    co_await WaitFor();
    {
        const BoardHold hold(BoardHold::kBusy);
        std::vector<Tween> slides;
        // There is no wait between the rails, so they all advance in the same frame, and one list
        // of tweens tells when the last piece has arrived.
        for (const Ref<Slot>& start : BoardManager::main->listRailStartSlot) AdvanceRail(*start, slides);
        while (std::ranges::any_of(slides, &Tween::IsPlaying)) co_await NextFrame();
        SlotGravity::Reshading();
    }
    co_await WaitFor();
}

Routine GameMain::DoMoveCrow() {
    // Cleared before the crows fly; a hit counted by the end of their flight prolongs the hold.
    magicalCrowHitCount = 0;
    co_await WaitFor();
    if (isGameResult) co_return;
    {
        const BoardHold hold(BoardHold::kBusy);
        for (const Ref<Crow>& crow : BoardManager::main->listCrowBlock) {
            if (crow) crow->MoveCrow();
        }
        co_await Seconds(CrowMovingTime + kCrowLandingSeconds);
        if (magicalCrowHitCount > 0) co_await Seconds(kMagicalCrowExtraSeconds);
        SlotGravity::Reshading();
    }
    co_await WaitFor();
}

Routine GameMain::DoShotPastryBag() {
    co_await WaitFor();
    co_await WaitFor(&GameMain::CanIGravity);
    RoutineHandle lastThrow;
    // A copy, because the loop waits a frame after each bag and the board's list may change
    // meanwhile. A bag that is gone by its turn is skipped.
    const std::vector<Ref<PastryBag>> bags = BoardManager::main->listPastryBag;
    for (const Ref<PastryBag>& bag : bags) {
        // The flag is tested anew for each bag: once it is cleared, the remaining bags do not
        // shoot. It is raised again at the end, ready for the next turn.
        if (bag && canMakeChocolateJail) lastThrow = bag->StartRoutine(bag->ShotChocolate());
        co_await NextFrame();
    }
    if (lastThrow.IsRunning()) co_await lastThrow;
    canMakeChocolateJail = true;
}

Routine GameMain::DoBreedingSlime() {
    co_await WaitFor();
    // Copied for the same reason as the bags: the loop gives up a frame after each slime.
    const std::vector<Ref<GreenSlimeParent>> slimes = BoardManager::main->listSlime;
    for (const Ref<GreenSlimeParent>& slime : slimes) {
        if (slime) slime->Breeding();
        co_await NextFrame();
    }
}

Routine GameMain::DoMatchEndProcess() {
    co_await WaitFor();
    // Tested after the wait, in which the level may have ended or the last bottle may have gone.
    if (!isGameResult && !BoardManager::main->listCandyFactory.empty()) co_await DoBombCandyFactory();
}

// Jam makes matches that fill bottles again. Once the goals are met, no further spray is let in.
Routine GameMain::DoBombCandyFactory() {
    // Stays up for the whole loop, which goes on while a full bottle is left and the goals are
    // unmet, or while CanISpewCandyFactory or CanIWait still says no.
    canBombCandyFactory = true;
    completeBombCandyFactory = false;
    while ((IsAnyBottleFull() && !IsGameSuccess(true)) || !CanISpewCandyFactory() || !CanIWait()) co_await NextFrame();
    canBombCandyFactory = false;
    completeBombCandyFactory = true;
}

Routine GameMain::DoChameleonChangeColor() {
    co_await WaitFor();
    if (isGameResult) co_return;
    // Play is suspended while the colours change. The early return stands above this line, so it
    // cannot leave the flag down.
    isPlaying = false;
    chameleonColorChanged = 0;
    for (Chip* chip : BoardManager::main->GetChips()) {
        if (auto* plain = dynamic_cast<SimpleChip*>(chip)) plain->DoDynamic();
    }
    // When no chip has changed colour there is nothing to watch, and the pause is left out.
    if (chameleonColorChanged > 0) co_await Seconds(kChameleonSeconds);
    isPlaying = true;
    co_await NextFrame();
    co_await WaitFor();
}

}  // namespace hm
