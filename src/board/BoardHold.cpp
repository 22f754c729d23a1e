/*
 * Stops play when a hold begins and resumes it when the shared count on the board returns to zero.
 */
#include "board/BoardHold.h"

#include "board/BoardManager.h"
#include "play/GameMain.h"

namespace hm {

BoardHold::BoardHold(Kind kind) : kind_(kind), cells_(BoardManager::main->slotGroup) {
    GameMain& game = *GameMain::main;
    ++BoardManager::main->holdCount;
    if (kind_ == kBusy) ++game.animate;
    game.isPlaying = false;
    game.isLockDrop = true;
}

BoardHold::~BoardHold() {
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    // Once its own cells are gone, a hold must not lower the count of a board built since.
    if (!cells_ || !game || !board) return;
    if (kind_ == kBusy) --game->animate;
    if (--board->holdCount > 0) return;
    game->isPlaying = !game->isGameResult;
    game->isLockDrop = false;
}

}  // namespace hm
