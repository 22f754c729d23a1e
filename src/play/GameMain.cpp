/*
 * Holds the level controller's basic state: resetting it for a new level, score and moves, sounds
 * limited per frame, and the wait that other routines build on. The score and move setters change
 * the value and its display together.
 */
#include "play/GameMain.h"

#include <limits>

#include "board/BoardManager.h"
#include "board/spawn/BoardPools.h"
#include "frame/SceneControlManager.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/Pool.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupType.h"

namespace hm {

PerLaunch<bool> GameMain::rewardMove3ByADStart;
PerLaunch<bool> GameMain::showForceAD{true};
PerLaunch<int> GameMain::retryCount;
PerLaunch<std::optional<DateTime>> GameMain::oldTime;

void GameMain::Awake() { main = this; }

void GameMain::Update() {
    // Chips also fall between events, as behind unravelling yarn, and what they leave may have no move.
    if (gravity > 0 && shuffleOrder == eventCount) --shuffleOrder;
    // Cleared each frame, so the first removal and the first drop of the next frame can sound
    // again.
    soundBlockCrushCap = soundBlockDropCap = false;
    throwingIntervalCount = 0;
}

void GameMain::ResetBoard() { main->fillingMilkEffectCount = 0; }

void GameMain::Reset() {
    // Pooled objects are returned before the cell group is destroyed, so that any hanging under it
    // do not go with it.
    GameEffectPool().DespawnAll();
    BlocksPool().DespawnAll();
    if (BoardManager::main && BoardManager::main->slotGroup) BoardManager::main->slotGroup->Destroy();

    GameMain& game = *main;
    game.animate = game.gravity = game.matching = game.rolling = 0;
    game.eventCount = game.lastMovementId = game.swapEvent = game.shuffleOccurredCount = game.score = 0;
    ResetBoard();
    game.isTurnResultEnd = game.isPlaying = game.firstChipGeneration = true;
    game.isGameResult = game.isBonusTime = game.reachedTheTarget = game.IsUseBooster = false;
    game.SetMoveCount(MapData::main->moveCount);
    game.currentTurn = VSTurn::Player;
    game.countOfEachTargetCount = game.countOfEachTargetCountPreValue = {};
    game.UsedBoosterCount = game.UsedBoosterCountForSync = {};
}

void GameMain::SetScore(int value) {
    score = value;
    CPanelGameUI::Instance().SetTargetScore(score);
}

// A level that cascades without end would otherwise overflow the score.
void GameMain::AddScore(int points) {
    // The sum is made in 64 bits and cut before it is narrowed: 2147483000 + 1000 becomes
    // 2147483647.
    SetScore(int(std::min<std::int64_t>(std::int64_t{score} + points, std::numeric_limits<int>::max())));
}

void GameMain::SetMoveCount(int value) {
    // Never below 0: taking 3 from 2 leaves 0.
    moveCount = std::max(0, value);
    CPanelGameUI::Instance().SetMoveCount(moveCount);
}

void GameMain::PlaySoundBlockRemove() {
    // The exchange returns the old flag while setting it, so only the first call in a frame plays
    // the sound.
    if (!std::exchange(soundBlockCrushCap, true)) SoundSFX::PlayCap(SFXIndex::BlockRemove);
}

void GameMain::PlaySoundBlockDrop() {
    if (!std::exchange(soundBlockDropCap, true)) SoundSFX::PlayCap(SFXIndex::BlockDrop);
}

void GameMain::AddExtraMoves() {
    constexpr int kExtraMoves = 5;
    // Once play has stopped this adds nothing, so Continue must come first to resume a level.
    if (!isPlaying) return;
    IncreaseMoveCount(kExtraMoves);
    waitContinue = false;
}

void GameMain::Continue() {
    isPlaying = true;
    waitContinue = isGameResult = false;
}

PopupType GameMain::GetGameOverPoupupType() { return PopupType::PopupGameOver; }

bool GameMain::IsTestPlay() { return SceneControlManager::Instance().OldSceneType == SceneType::MapTool; }

Routine GameMain::WaitFor(bool (GameMain::*predicate)() const, float seconds) {
    // Capturing the parameter by reference works because it lives in this coroutine's frame, which
    // lasts until the awaited routine ends. GameMain itself must outlive the wait as well.
    Routine wait = Utils::WaitFor([this, &predicate] { return (this->*predicate)(); }, seconds);
    co_await wait;
}

}  // namespace hm
