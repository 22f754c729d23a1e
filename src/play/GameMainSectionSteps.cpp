/*
 * Moves whole sections of the board: DoMoveBoard slides them, DoRotationBoard gives them a quarter
 * turn. Cells change places in the board's table, tweens show the way there, and PutInPlace then
 * sets each cell exactly on its position. Drop sources travel with a sliding section but stay
 * behind in a rotating one, so the two repair them differently. FinishReshaping comes after either
 * kind. A section that is blocked is reported and left alone, and the board is held while the
 * others are under way.
 */
#include "board/BoardHold.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotGenerator.h"
#include "board/chips/Chip.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using Cells = std::vector<Ref<Slot>>;

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.24f;
constexpr float kLowerDelay = 0.1f;
constexpr float kTurnRestSeconds = 0.2f;
constexpr float kQuarterTurn = 90;

// Positions without a cell are left out, so an area with holes gives fewer cells than it has
// places, and the result may be empty.
Cells CellsIn(const CellArea& area) {
    Cells cells;
    for (const BoardPosition at : kAllBoardPositions) {
        Slot* cell = area.Contains(at.x, at.y) ? BoardManager::main->GetSlot(at) : nullptr;
        if (cell) cells.emplace_back(cell);
    }
    return cells;
}

// A chip rests only when it stands exactly on its cell, so no trace of a tween or a turn may stay.
void PutInPlace(Slot& cell) {
    const BoardManager& board = *BoardManager::main;
    // The tween goes first, or it would carry the cell off again. The position is set last, once
    // the parent has changed.
    Tweens::Kill(cell.gameObject());
    cell.gameObject().SetParent(board.slotGroup.get(), false);
    cell.transform().SetPosition(board.GetSlotPosition(cell.x, cell.y));
}

GameObject& GatherUnderCenter(const Cells& cells, std::string name, Vec3 position) {
    GameObject& center = BoardManager::main->slotGroup->AddChild(std::move(name));
    // The centre is placed while it has no children, so placing it does not drag the cells along.
    center.transform().SetPosition(position);
    for (const Ref<Slot>& cell : cells) cell->gameObject().SetParent(&center);
    return center;
}

void Disband(GameObject& center, const Cells& cells) {
    // The cells must leave the centre before it is destroyed, or they would go with it.
    for (const Ref<Slot>& cell : cells) PutInPlace(*cell);
    center.Destroy();
}

// The area and pivot are taken by value, since the routine lives on after the call that made it.
// The pivot is where the common parent stands, so the cells scale about that point.
Routine PopCells(CellArea area, BoardPosition pivot) {
    BoardManager& board = *BoardManager::main;
    const Cells cells = CellsIn(area);
    const Ref<GameObject> center = GatherUnderCenter(cells, "scale_center", board.GetSlotPosition(pivot.x, pivot.y));
    co_await board.TweenScaleSlot(center, Ease::OutQuad);
    Disband(*center, cells);
}

// The board has a new shape: it needs its outline and its links again, and a buried figure may lie free now.
void FinishReshaping(GameMain& game) {
    BoardManager& board = *BoardManager::main;
    board.DrawBoardOutline();
    board.FadeBoardOutline(true);
    board.RefreshNearSlots();
    // The search over the whole board is made only while figures are still wanted, and after the
    // links have been renewed.
    if (game.countOfEachTargetCount[CollectBlockType::RescueGingerMan] <= 0) return;
    for (const BoardPosition at : kAllBoardPositions) game.CheckRescueGingerMan(at.x, at.y);
}

void ReportBlocked(const CellArea& area) {
    Log::Warning("The section at ({}, {}) has no room to move, and stands still", area.left, area.top);
}

// A cell must land neither off the board nor on a cell that stays.
bool HasRoom(const MapDataMovingSlot& section) {
    const BoardManager& board = *BoardManager::main;
    return std::ranges::all_of(GameMain::GetMovingPathEachSlot(section), [&](const GameMain::FromToCoordinate& step) {
        // A target inside the section's own area is free, because the cell there moves too. With
        // columns 3 and 4 going one to the right, 3 to 4 passes, while 4 to 5 needs column 5 to be
        // on the board and empty. Holes in the section need no room.
        const bool isFree = !board.GetSlot(step.ToX, step.ToY) || section.CurrentArea().Contains(step.ToX, step.ToY);
        return !board.GetSlot(step.FromX, step.FromY) || (BoardPosition(step.ToX, step.ToY).IsOnBoard() && isFree);
    });
}

// False when the section stays where it is.
bool StartSliding(GameMain& game, const MapDataMovingSlot& section) {
    // The whole path is tested before the first cell moves, so a blocked section does not stop
    // half way.
    if (!HasRoom(section)) {
        ReportBlocked(section.CurrentArea());
        return false;
    }
    BoardManager& board = *BoardManager::main;
    SoundSFX::Play(SFXIndex::GameBoardMove);
    for (const auto [fromX, fromY, toX, toY] : GameMain::GetMovingPathEachSlot(section)) {
        if (!board.GetSlot(fromX, fromY)) continue;
        const float seconds =
            board.MoveSlot(fromX, fromY, toX, toY, GameMain::waitingTimeMovingBoardByOne, Ease::OutQuad);
        // The longest slide among all the sections becomes the one wait in SlideSections.
        game.waitingTimeOfMoveBoard = std::max(game.waitingTimeOfMoveBoard, seconds);
        // Recorded in path order, on which MoveSource depends later.
        game.moveGeneratorPosition.emplace_back(BoardPosition(fromX, fromY), BoardPosition(toX, toY));
    }
    return true;
}

void MoveSource(BoardPosition from, BoardPosition to) {
    BoardManager& board = *BoardManager::main;
    if (std::exchange(board.bringDownGenerator[from], false)) board.bringDownGenerator[to] = true;
    for (auto* sources : {&board.dicGeneratorDrop, &board.dicGeneratorSpecialDrop}) {
        // A target that already has a source keeps it. The path order makes way within a section:
        // going right, the source at 4 leaves for 5 first, so the one at 3 finds 4 empty.
        if (sources->contains(to)) continue;
        if (auto source = sources->extract(from)) sources->emplace(to, source.mapped());
    }
}

void TurnInTable(const MapDataRotationSlot& section, const Cells& cells) {
    BoardManager& board = *BoardManager::main;
    const CellArea square = section.Area();
    std::vector<BoardManager::LiftedSlot> lifted;
    // All the cells are lifted before the first is set down, because a target can be the old place
    // of a cell still to be moved.
    for (const Ref<Slot>& cell : cells) lifted.push_back(board.LiftSlot({cell->x, cell->y}));
    for (const auto& entry : lifted) {
        // The column from the left and the row from the top, read from coordinates that must still
        // be the old ones after LiftSlot. In a 3 by 3 square with left 2 and top 5, clockwise
        // takes (2, 5), where u and v are 0, to (4, 5), and (4, 5), where u is 2, to (4, 3). The
        // other way takes (2, 5) to (2, 3).
        const int u = entry.cell->x - square.left;
        const int v = square.top - entry.cell->y;
        board.SetDownSlot(entry, section.isClockwork ? BoardPosition(square.Right() - v, square.top - u)
                                                     : BoardPosition(square.left + v, square.Bottom() + u));
    }
}

// Turns the centre, and its cells' pieces the other way, so that they stay upright.
void SetTurn(GameObject& center, const Cells& cells, float degrees) {
    center.transform().SetLocalAngle(degrees);
    for (const Ref<Slot>& cell : cells) {
        if (Chip* chip = cell->GetChip()) chip->transform().SetLocalAngle(-degrees);
        if (cell->block) cell->block->transform().SetLocalAngle(-degrees);
    }
}

// Lifts the square over the rest of the board, turns it, and lowers it again.
Routine PlayTurn(Ref<GameObject> center, Cells cells, float degrees) {
    std::vector<Ref<Renderer>> lifted;
    center->ForEachInChildren<Renderer>(true, [&](Renderer& renderer) {
        // Only renderers on the default layer are raised and remembered, so that those on other
        // layers are not moved to the default one at the end.
        if (renderer.sortingLayer == GameMain::DefaultSortingLayerID) lifted.emplace_back(renderer);
    });
    for (const Ref<Renderer>& renderer : lifted) renderer->sortingLayer = GameMain::GameEffectSortingLayerID;

    co_await Tweens::Scale(*center, kLiftScale, kLiftSeconds).SetEase(Ease::OutBack).WaitForEnd();
    // The function keeps its own copies of the centre and the cells for as long as the tween runs.
    // Half way through a clockwise turn the centre stands at -45 degrees and the pieces at 45.
    const Tween turn = Tweens::Run(*center, GameMain::RoationBoardAnimationDuration,
                                   [=](float progress, bool) { SetTurn(*center, cells, degrees * progress); });
    co_await turn.WaitForEnd();
    co_await Tweens::Scale(*center, 1, kLiftSeconds).SetDelay(kLowerDelay).WaitForEnd();

    for (const Ref<Renderer>& renderer : lifted) {
        // A piece may have gone during the turn, so its reference is tested before use.
        if (renderer) renderer->sortingLayer = GameMain::DefaultSortingLayerID;
    }
}

// In a rotating section the sources stay with their places, not with their cells.
void BecomeSourceOfPlace(Slot& cell) {
    const BoardManager& board = *BoardManager::main;
    const BoardPosition at(cell.x, cell.y);
    // Looked up by the cell's new coordinates, so the table must have been turned before.
    const bool isSource = board.dicGeneratorDrop.contains(at) || board.dicGeneratorSpecialDrop.contains(at);
    // A source's place gives its new cell a SlotGenerator if it has none. A cell that has left
    // such a place keeps the part, switched off, and a cell that never had one gets none.
    if (auto* part = isSource ? &cell.gameObject().GetOrAdd<SlotGenerator>() : cell.Get<SlotGenerator>())
        part->SetEnabled(isSource);
    cell.generator = isSource;
}

}  // namespace

std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) {
    const CellArea from = movingSlot.CurrentArea();
    const int dx = movingSlot.NextArea().left - from.left;
    const int dy = movingSlot.NextArea().top - from.top;
    std::vector<FromToCoordinate> path;
    for (int column = 0; column < from.width; ++column) {
        for (int row = 0; row < from.height; ++row) {
            // The leading edge goes first, so that each cell moves into a place already left.
            // Columns 2 to 4 going one to the right give 4 to 5, 3 to 4, 2 to 3. The same holds
            // for rows: y grows upwards, so a downward move begins at the bottom.
            const int x = dx > 0 ? from.Right() - column : from.left + column;
            const int y = dy < 0 ? from.Bottom() + row : from.top - row;
            path.push_back({x, y, x + dx, y + dy});
        }
    }
    return path;
}

Routine GameMain::DoMoveBoard(bool firstMove) {
    co_await WaitFor();
    if (isGameResult) co_return;
    // The hold lasts as long as SlideSections runs, so it is gone before the final wait begins.
    co_await SlideSections(firstMove);
    co_await WaitFor();
}

Routine GameMain::SlideSections(bool firstMove) {
    BoardManager& board = *BoardManager::main;
    const BoardHold hold(BoardHold::kBusy);
    moveGeneratorPosition.clear();
    waitingTimeOfMoveBoard = 0;
    for (MapDataMovingSlot& section : board.boardData->listMovingSlot) {
        // MoveEndGamePlay is called only for a section that has set off, and after StartSliding
        // has read its current and next areas.
        if ((firstMove || section.IsTriggerOnGamePlay()) && StartSliding(*this, section)) section.MoveEndGamePlay();
    }
    // Nothing slid, so the outline, links and sources can stay as they are.
    if (moveGeneratorPosition.empty()) co_return;

    board.OffBoardOutline();
    co_await Seconds(waitingTimeOfMoveBoard);

    for (const auto& [from, to] : moveGeneratorPosition) {
        // By now the cell is found in the table at its target, and is set exactly there before its
        // source follows.
        if (Slot* cell = board.GetSlot(to)) PutInPlace(*cell);
        MoveSource(from, to);
    }
    for (MapDataMovingSlot& section : board.boardData->listMovingSlot) board.DrawMovingSlotOutlineEffect(section);
    FinishReshaping(*this);
}

Routine GameMain::DoRotationBoard(bool firstMove) {
    co_await WaitFor();
    if (isGameResult) co_return;
    for (MapDataRotationSlot& section : BoardManager::main->boardData->listRotationSlot) {
        // Each section turns in a routine of its own, so several can turn together. The routine
        // keeps a pointer into the list, which must therefore not be resized while it runs.
        StartRoutine(DoRotationBoardEachBoard(&section, firstMove));
    }
    co_await WaitFor();
}

Routine GameMain::DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove) {
    BoardManager& board = *BoardManager::main;
    if (!(firstMove || rotationSlot->IsTriggerOnGamePlay()) || !board.slotGroup) co_return;
    const CellArea square = rotationSlot->Area();
    const Cells cells = CellsIn(square);
    // A cell with another parent than slotGroup hangs under the centre of a turn in progress, so
    // of two overlapping squares the later one stands still.
    const auto isTurningAlready = [&](const Ref<Slot>& cell) { return board.slotGroup != cell->gameObject().Parent(); };
    if (!square.IsOnBoard() || std::ranges::any_of(cells, isTurningAlready)) co_return ReportBlocked(square);

    const BoardHold hold(BoardHold::kBusy);
    // Half way between opposite corners, which also suits an even width: columns 2 and 3 turn
    // about the line between them, where no cell has its centre.
    const Vec3 middle =
        (board.GetSlotPosition(square.left, square.top) + board.GetSlotPosition(square.Right(), square.Bottom())) /
        2.0f;
    const Ref<GameObject> center = GatherUnderCenter(cells, "rotation_center", middle);
    const float degrees = rotationSlot->isClockwork ? -kQuarterTurn : kQuarterTurn;
    SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
    // The table is turned at once and the picture follows; the hold covers the time in which the
    // two differ.
    TurnInTable(*rotationSlot, cells);
    board.FadeBoardOutline(false);
    co_await PlayTurn(center, cells, degrees);

    // The angles of the centre, chips and blocks go back to 0 before the cells are released, so no
    // part of the turn stays with them.
    SetTurn(*center, cells, 0);
    Disband(*center, cells);
    for (const Ref<Slot>& cell : cells) BecomeSourceOfPlace(*cell);
    board.DrawRotationSlotOutlineEffect(*rotationSlot);
    FinishReshaping(*this);
    co_await Seconds(kTurnRestSeconds);
    rotationSlot->MoveEndGamePlay();
}

// Scales about the section's start position, whereas DoScaleRotationBoard takes the centre of the
// square. Neither changes the table.
Routine GameMain::DoScaleMovingBoard(MapDataMovingSlot* movingSlot) {
    return PopCells(movingSlot->CurrentArea(), {movingSlot->startX, movingSlot->startY});
}

Routine GameMain::DoScaleRotationBoard(MapDataRotationSlot* rotationSlot) {
    return PopCells(rotationSlot->Area(), {rotationSlot->centerX, rotationSlot->centerY});
}

}  // namespace hm
