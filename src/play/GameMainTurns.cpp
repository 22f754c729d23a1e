/*
 * Runs the cycle of turns until the level is won. GamePlaySession is the judge: it waits for a
 * calm board, then looks for a win, a defeat and a shuffle that is due. TurnEnd spends a move and
 * starts waitPlayResult, which follows the consequences on the board. The two sides meet in
 * isTurnResultEnd: while it is false, having no moves left is not yet a defeat. Boosters take a
 * similar path without spending a move.
 */
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

constexpr int kWarningMoves = 5;
constexpr float kPartyBannerSeconds = 1.6f;
constexpr float kOpponentTurnSeconds = 0.1f;

void SetUpGoals(GameMain& game) {
    game.isCollectMode = false;
    // Without a bring-down goal the total is whatever remains now; a goal of 12 sets both counts
    // to 12 in the loop.
    game.targetBringDownCount = game.targetBringDownRemainCount;
    game.countOfEachTargetCount = {};
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (goal.count <= 0 || kind == CollectBlockType::Null) continue;
        game.countOfEachTargetCount[kind] = goal.count;
        game.isCollectMode = true;
        if (kind == CollectBlockType::BringDown || kind == CollectBlockType::OreoCracker) {
            game.targetBringDownCount = game.targetBringDownRemainCount = goal.count;
        }
    }
    // Copied after the loop, so that both start equal.
    game.countOfEachTargetCountPreValue = game.countOfEachTargetCount;
    AppEventManager::m_TempBox->SetTotalCollectCount(game.countOfEachTargetCount);
    GameMain::ActiveNumberChocolate(1);
}

// At most once after each change of the board. A swap may win the level during the wait, and a shuffle that found no
// move would then lose it.
Routine ShuffleIfNeeded(GameMain* game) {
    co_await game->WaitFor(&GameMain::CanINextTurn);
    // With eventCount 7 and shuffleOrder 5 the board may be shuffled, and the order becomes 7;
    // another shuffle needs a newer event.
    if (game->isPlaying && !game->IsGameSuccess(true) && game->shuffleOrder < game->eventCount) {
        game->shuffleOrder = game->eventCount;
        co_await game->Shuffle(false);
    }
    co_await game->WaitFor(&GameMain::CanINextTurn);
}

void PlayBannerSounds(SpawnStringEffectType banner) {
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    SoundSFX::Play(SFXIndex::SlidePopupHide, false, GameMain::showTextEffectBaseDelayTime);
    if (banner == SpawnStringEffectType::TextEffectSweetParty) SoundSFX::Play(SFXIndex::GameClear);
    if (banner == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);
}

}  // namespace

Routine GameMain::GamePlaySession() {
    SetUpGoals(*this);
    while (true) {
        while (!isPlaying) co_await NextFrame();
        while (!CanIWait() || !completeBombCandyFactory) co_await NextFrame();

        // Asked before the moves are, so a last move that reaches the goal wins even with
        // moveCount at 0.
        if (IsGameSuccess(false) || IsGameSuccess(true)) break;
        if (moveCount <= 0 && isTurnResultEnd) {
            const bool hasStar = score >= MapData::main->scorePoint[0];
            ResultGameLose(hasStar ? GameFailResultReason::MissionFailed : GameFailResultReason::ScoreNoStar);
            // The session does not end here: once waitContinue is cleared, the loop goes on with
            // the same level.
            waitContinue = true;
            while (waitContinue) co_await NextFrame();
        }

        while (!CanINextTurn()) co_await NextFrame();
        if (!isGameResult) co_await ShuffleIfNeeded(this);
        co_await NextFrame();
    }
    while (!IsGameSuccess(false)) co_await NextFrame();  // the last pieces may still be flying
    ResultGameWin();
}

void GameMain::TurnStart() {
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    StartCombo();
    MapBoardData& board = *BoardManager::main->boardData;
    for (auto& section : board.listMovingSlot) section.TurnStartGamePlay();
    for (auto& section : board.listRotationSlot) section.TurnStartGamePlay();
}

void GameMain::TurnEnd(bool /*passToBossTurn*/) {
    // Must come before the count falls. The last move takes it from 1 to 0, and GamePlaySession
    // could otherwise call the level lost while that move is still playing out.
    isTurnResultEnd = false;
    SetBestMovesNull();
    SetMoveCount(moveCount - 1);
    ++AppEventManager::m_TempBox->UsedMoveCount;
    StartRoutine(waitPlayResult());
}

Routine GameMain::waitPlayResult() {
    co_await NextFrame();
    co_await WaitFor();
    if (!isGameResult && !IsGameSuccess(true)) {
        co_await waitDynamicBoard(false, 0);
        // Exactly 5, so the banner comes as the count falls from 6 to 5 and not again at 4. The
        // result is asked a second time because the level may end during the wait above.
        if (!isGameResult && moveCount == kWarningMoves)
            co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
    }
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isTurnResultEnd = true;
}

void GameMain::TurnEndAfterUsingBooster() {
    SetBestMovesNull();
    StartRoutine(waitPlayResultAfterUsingBooster(false));
}

Routine GameMain::waitPlayResultAfterUsingBooster(bool firstMove) {
    if (!isGameResult) {
        isTurnResultEnd = false;
        co_await NextFrame();
        co_await WaitFor();
        co_await waitDynamicBoardCommon(firstMove);
    }
    isTurnResultEnd = true;
    EventCounter();
    TurnStart();
}

Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
    if (!BoardManager::main || !BoardManager::main->slotGroup) co_return;
    const bool isParty = effectTextType == SpawnStringEffectType::TextEffectSweetParty;
    const float seconds = isParty ? kPartyBannerSeconds : showTextEffectBaseDelayTime;

    PlayBannerSounds(effectTextType);
    // Stays raised while the banner runs. An early return belongs above this line, since one below
    // would skip the matching decrement.
    ++animate;
    const Ref<GameObject> banner = SpawnStringEffect::GetSpawnEffectObject(effectTextType);
    if (banner) banner->transform().SetPosition(Vec2(Camera::Main()->transform().Position()));
    co_await NextFrame();

    // Tested again, because the banner may have gone during the frame.
    if (banner) GameEffectPool().Despawn(*banner, showTextEffectBaseDelayTime);
    co_await Seconds(seconds);
    if (isParty) CPanelGameUI::Instance().ObjTouchToSkipEndBonusTime->SetActive(true);
    --animate;
}

Routine GameMain::ShowChangeTurnUI(VSTurn newTurnPlayer) {
    // The CPU's turn is announced by a pause of 0.1 seconds alone; the player's comes without one.
    if (newTurnPlayer == VSTurn::CPU) co_await Seconds(kOpponentTurnSeconds);
}

}  // namespace hm
