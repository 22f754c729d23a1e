/*
 * Takes a cleared level from its final score to the next level or the lobby. PopupOpenWin reports
 * and stores the result, and the flow then runs as a chain of popups: a prize where one is due,
 * the coin reward, the result popup and at times a rating question. The coin, result and rating
 * popups hand control on through their close and button actions, so no single method shows the
 * whole path. The steps share the score on the game object, the level in MapData::main and the
 * flags in the player data.
 */
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/prizes/SeasonSpinEventData.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/tables/ServerDataTable.h"
#include "frame/text/LocalizingStringManager.h"
#include "level/MapData.h"
#include "platform/scene/DateTime.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Preferences.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRewardItems.h"
#include "ui/popups/level/PopupGameClearNew.h"

namespace hm {
namespace {

constexpr int kClearCoins = 50;
constexpr int kMinutesBetweenDoublingOffers = 3;
constexpr int kLevelsBeforeRatingPrompt = 30;
constexpr const char* kRatingAskedKey = "Rating";

void ReportClear(const GameMain& game, int stars) {
    const int level = MapData::main->gid;
    auto& box = *AppEventManager::m_TempBox;
    auto& events = AppEventManager::Instance();
    box.didClearLastPlayedLevel = 1;
    ++box.sessionGameClearCount;
    events.SendAppEventLevelClear(level, stars, game.score, game.remainMoveCount);
    events.SendAppEventLevelClearScore(level, stars, game.score, game.remainMoveCount);
    events.SendAppEventCreateSpecialBlock(level, true);
    events.SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, level);
    events.SendAppEventShuffleOccurred(level, true, game.shuffleOccurredCount);
    // The streak is cleared in memory and in Preferences together, so that both copies agree.
    box.countFailStreak = 0;
    Preferences::SetInt("CountFailStreak", 0);
    Preferences::SetInt("IsDecreasingLife", 0);
}

// Asking also takes the offer: a true answer restarts the wait, so call this only when the offer
// will be shown. After an offer at 12:00, a call at 12:02 returns false and leaves the stored time
// alone, while one at 12:03 returns true and stores 12:03. Without an earlier offer the answer is
// true.
bool TakeDoublingOffer() {
    std::optional<DateTime>& lastOffer = *GameMain::oldTime;
    const DateTime now = DateTime::Now();
    if (lastOffer && now < lastOffer->AddMinutes(kMinutesBetweenDoublingOffers)) return false;
    lastOffer = now;
    return true;
}

// The key is written before the popup opens, so the question counts as asked whatever the player
// answers. Closing, declining and accepting all run goOn, because the next level starts from
// nowhere else on this path.
void AskForRating(GameMain& game) {
    Preferences::SetInt(kRatingAskedKey, 1);
    const Action goOn{&game, &GameMain::OpenPopupGameResult};
    // Holds its own copy of goOn, since the popup runs this after AskForRating has returned.
    const auto rate = [goOn] {
        goOn();
        SystemServices::Current().OpenUrl(UIManager::StoreURL());
    };
    PopupManager::Instance().OpenCommonPopup(
        PopupType::PopupCommonYesNo, Localized("POPUP_RATING_TITLE"), Localized("POPUP_RATING_DESC"),
        {.enableBackCloseButton = true, .actionCloseEvent = goOn, .actionEvent = rate, .actionNegativeEvent = goOn});
}

}  // namespace

// Reached both from a finished end bonus and from a skipped one. The score must be final by now,
// because it is reported and stored here.
void GameMain::PopupOpenWin() {
    if (IsTestPlay()) return;
    CPanelGameUI::Instance().ObjTouchToSkipEndBonusTime->SetActive(false);
    ReportClear(*this, StarsWon());
    PlayerDataManager::Instance().UpdateLevelScore(MapData::main->gid, score, StarsWon());
    DoGameResultProcess(true, GameFailResultReason::Clear);
}

void GameMain::DoGameResultProcess(bool isSuccess, GameFailResultReason /*reason*/) {
    // Set before the test play check. SkipGameEndBonus reads it to refuse a second payout.
    outOfGame = true;
    if (IsTestPlay()) return;
    isSuccess ? OpenClearPopup() : ProcessGameLose();
}

void GameMain::OpenClearPopup() {
    ++AdNetworkManager::Instance().GameClearedCountForAD;
    auto& player = PlayerDataManager::Instance();
    PopupType prize = PopupType::PopupNone;
    // Reading a flag also clears it, so one clear gives one prize. If both flags are set, the
    // bonus level wins and the event flag stays set, because the second exchange is not reached.
    if (std::exchange(player.isBonusLevelClear, false)) {
        prize = PopupType::PopupBonusLevelClearReward;
    } else if (std::exchange(player.isSeansonSpinEventLevelClear, false)) {
        prize = SeasonSpinEventData::GetCurrentEventPopupType();
    }
    // The event may also answer PopupNone, and then the coin reward follows directly.
    if (prize == PopupType::PopupNone) return OnEventCloseBonusLevelClearReward();
    PopupManager::Instance().Open(prize, {.enableOverlapPopup = true, .disableBackKey = true});
}

void GameMain::OnEventCloseBonusLevelClearReward() {
    // The coins are credited before the popup opens, so they do not depend on its being shown or
    // on how it is closed.
    PlayerDataManager::Instance().IncreaseCoin(kClearCoins);
    auto* reward = PopupManager::Instance().Open<PopupRewardItems>(
        PopupType::PopupRewardItems,
        {.enableBackCloseButton = true, .actionCloseEvent = {this, &GameMain::OnClearRewarded}});
    // Without a popup there is no close action to continue the chain, so the next step is called
    // here. The doubling offer is then not used up.
    if (!reward) return OnClearRewarded();
    reward->SetData(ServerItemIndex::Coin, kClearCoins, TakeDoublingOffer());
}

void GameMain::OnClearRewarded() {
    AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::GameStart_Automatic_Popup;
    PopupGameClearNew::accessedBy = AdAccessedBy::GameStart_Automatic_Popup;
    auto* popup = PopupManager::Instance().Open<PopupGameClearNew>(
        PopupType::PopupGameClearNew, {.actionCloseEvent = {this, &GameMain::OnEventWinPopupClose},
                                       .actionEvent = {this, &GameMain::OnEventWinPopupNext}});
    if (popup) popup->SetPopupLevelSuccess(score, MapData::main->gid, StarsWon());
}

void GameMain::OnEventWinPopupNext() {
    const int level = MapData::main->gid;
    if (IsTestPlay()) {
        BackToMapTool();
    } else if (level == *ServerDataTable::MAX_LEVEL) {
        // The last level has no successor to load, so this test must come before the branches that
        // lead to one.
        SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    } else if (level > kLevelsBeforeRatingPrompt && Preferences::GetInt(kRatingAskedKey) == 0) {
        // Level 30 goes straight on, and level 31 is the first that can ask. The return passes
        // over the ad below.
        return AskForRating(*this);
    } else {
        OpenPopupGameResult();
    }
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Level_Clear_Click_Next_Button, false);
}

void GameMain::OpenPopupGameResult() {
    auto& player = PlayerDataManager::Instance();
    // The next level comes from the player data and not from the number of the level just played.
    // It is built in a local first, and the board lets go of the old level before MapData::main is
    // overwritten in place.
    MapData next(player.CurrentLevelNo);
    player.lastPlayedLevel = player.CurrentLevelNo;
    BoardManager::main->DetachFromLevel();  // a skipped end bonus may still be cascading
    *MapData::main = std::move(next);
    SceneControlManager::Instance().ReloadGameScene();
    CompleteGameStart();
}

void GameMain::OnEventWinPopupClose() {
    BoardManager::main->RemoveBoard();
    IsTestPlay() ? BackToMapTool() : GotoGameToLobby(true);
}

void GameMain::OnEventBonusLevelClearPopupOK() { GotoGameToLobby(true); }

// Sums over all goals what was asked for and takes off what is still missing. Goals of 20 and 10
// with 4 and 0 left give 30 - 4 = 26. DecreaseCollect stops at zero, so surplus pieces do not
// raise the result.
int GameMain::GetDailyBonusLevelRewardTreasureCount() const {
    int collected = 0;
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) collected += goal.count;
    for (const int needed : countOfEachTargetCount) collected -= needed;
    return collected;
}

}  // namespace hm
