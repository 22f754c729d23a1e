/*
 * Takes a lost or abandoned level from its end to the next scene. A loss enters at ResultGameLose,
 * which raises the fail streak and starts PopupFiveMoveMore; that drops the help earned and opens
 * a popup whose close event, PopupOpenLose, reports the loss and hands over to
 * DoGameResultProcess. Quitting and retrying both run through ForceQuitProgress, which stops the
 * game before it reports and changes scene. Test play returns to the map tool instead and sends no
 * fail events.
 */
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/LobbyManager.h"
#include "frame/sound/SoundSFX.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// The specials that a run of failures earns, in the order in which they are dropped.
struct FailHelp {
    int fromStreak;
    GameMain::Buff piece;
};
// The rows add up: a streak of 3 earns two simple bombs, a streak of 6 earns these and two colour
// bombs. The first row must keep the lowest threshold, because PopupFiveMoveMore uses it to tell
// whether anything was dropped.
constexpr FailHelp kFailHelp[] = {{3, GameMain::Buff::SimpleBomb},
                                  {3, GameMain::Buff::SimpleBomb},
                                  {6, GameMain::Buff::ColorHBomb},
                                  {6, GameMain::Buff::ColorVBomb}};
constexpr float kPauseAfterHelp = 0.3f;
constexpr glm::ivec2 kEditorWindow{2048, 1536};

void Retry(const GameMain& game) {
    if (!game.IsGettingItem) AppEventManager::Instance().SendAppEventLevelResetWithoutUsingMove(MapData::main->gid);
    GameMain::CompleteGameStart();
    SceneControlManager::Instance().ReloadGameScene();
    // The ad is forced on the retry that brings the count up to the table's number. With 3 there,
    // two retries pass unforced, the third is forced and the count starts again from 0.
    const bool forced = ++*GameMain::retryCount == ServerDataTable::Instance().InterstitalGameClearCount;
    if (forced) GameMain::retryCount = 0;
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, forced);
}

}  // namespace

// Losses count towards the streak, and earn help, only at the player's current level; an older
// level played again does neither.
bool GameMain::IsFrontierLevel() { return MapData::main->gid == PlayerDataManager::Instance().CurrentLevelNo; }

// Both copies must change together: the profile holds the value that is read during play, and
// Preferences stores it.
void GameMain::SetFailStreak(int failures) {
    PlayerDataManager::Instance().lastLevelStreakFailCount = failures;
    Preferences::SetInt("lastLevelStreakFailCount", failures);
}

void GameMain::ResultGameLose(GameFailResultReason reason) {
    if (IsTestPlay()) return BackToMapTool();
    // A second cause of loss must not count the same failure twice.
    if (isGameResult) return;
    UIManager::Instance().CancelBooster();
    SoundSFX::Play(SFXIndex::GameFailPopup);
    isPlaying = false;
    isGameResult = true;
    // Counted before the routine starts, since PopupFiveMoveMore reads the new value: the third
    // loss in a row already earns the two bombs.
    if (IsFrontierLevel()) SetFailStreak(PlayerDataManager::Instance().lastLevelStreakFailCount + 1);
    StartRoutine(PopupFiveMoveMore(reason));
}

Routine GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
    // Lets in one run at a time; the flag falls again once the popup has been opened.
    if (std::exchange(isRecvLevelFailBonus, true)) co_return;
    const int streak = IsFrontierLevel() ? PlayerDataManager::Instance().lastLevelStreakFailCount : 0;
    for (const FailHelp& help : kFailHelp) {
        // Each drop is awaited, so the pieces come one after another and HasMove below judges the
        // board with all of them on it.
        if (streak >= help.fromStreak) co_await playWithBuffItems(help.piece);
    }
    if (streak >= kFailHelp[0].fromStreak) co_await Seconds(kPauseAfterHelp);

    // PopupOpenLose reads this when the popup closes, so it must be set before the popup opens.
    failReason = reason;
    // No shuffle could give the board a move, so more moves help only if the help has given it one since.
    continueOnSale = reason != GameFailResultReason::ShuffleLimit || HasMove();
    ++AppEventManager::m_TempBox->countFailStreak;
    PopupManager::Instance().Open(GetGameOverPoupupType(), {.enableBackCloseButton = false,
                                                            .actionCloseEvent = {this, &GameMain::PopupOpenLose}});
    isRecvLevelFailBonus = false;
}

void GameMain::DoGameContinue() {
    PlayGameBGM();
    Continue();
}

void GameMain::PopupOpenLose() {
    UIManager::Instance().HideCoinCurrentMenuLayer();
    AppEventGameFail();
    DoGameResultProcess(false, failReason);
}

void GameMain::AppEventGameFail() {
    auto& box = *AppEventManager::m_TempBox;
    if (PlayerDataManager::Instance().IsFirstSession) box.firstSessionFailCheck = false;
    Preferences::SetInt("CountFailStreak", box.countFailStreak);
    box.didPlayerQuit = 0;
    ReportLevelFail(GameFailResultReason::Other);
    if (!box.IsFirstLevelFail) AppEventManager::Instance().SendAppEventFirstTimeLevelFailed(MapData::main->gid);
}

void GameMain::ReportLevelFail(GameFailResultReason reason) const {
    const int level = MapData::main->gid;
    auto& events = AppEventManager::Instance();
    AppEventManager::m_TempBox->didClearLastPlayedLevel = 0;
    ++AppEventManager::m_TempBox->sessionGameFailCount;
    events.SendAppEventLevelFail(level, StarPoint, score, moveCount, countOfEachTargetCount);
    events.SendAppEventMISCUnMatchedMove(reason, level);
    events.SendAppEventCreateSpecialBlock(level, false);
    events.SendAppEventShuffleOccurred(level, false, shuffleOccurredCount);
}

void GameMain::ProcessGameLose() { OpenFailPopup(); }

void GameMain::OpenFailPopup() {
    if (IsTestPlay()) return BackToMapTool();
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Fail, false);
}

void GameMain::OnEventLosePopupClose() {
    BoardManager::main->RemoveBoard();
    IsTestPlay() ? BackToMapTool() : GotoGameToLobby(false);
}

void GameMain::OnPressButtonExit() {
    // Written before the quit starts, because ProcessGameQuit sends the level's events. A loss
    // writes 0 here, the exit button and a retry write 1, and OnEventExitYes writes -1.
    AppEventManager::m_TempBox->didPlayerQuit = 1;
    ProcessGameQuit(false);
}

void GameMain::OnEventExitYes() {
    AppEventManager::m_TempBox->didPlayerQuit = -1;
    ProcessGameQuit(false);
}

void GameMain::OnEventGameRetry() {
    AppEventManager::m_TempBox->didPlayerQuit = 1;
    ProcessGameQuit(true);
}

void GameMain::WaitNetworkGameExitRetry() { CompleteGameStart(); }

void GameMain::ProcessGameQuit(bool IsExitRetry) {
    PopupManager::Instance().CloseAllPopup(false);
    ForceQuitProgress(IsExitRetry);
}

void GameMain::ForceQuitProgress(bool IsExitRetry) {
    // The flags come first, then timers and routines, then the board: a routine left running could
    // wake up among cells that are gone.
    isGameResult = true;
    isPlaying = false;
    PopupManager::Instance().CloseAllPopup(false);
    SecondScheduler::KillAll();
    StopAllRoutines();
    BoardManager::main->RemoveBoard();
    if (IsTestPlay()) return BackToMapTool();

    CompleteGameStart();
    ReportLevelFail(GameFailResultReason::UserManualQuitButton);
    // Retry reloads the game scene and shows its own ad, so the way to the lobby below must not
    // run as well.
    if (IsExitRetry) return Retry(*this);
    GotoGameToLobby(false);
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit, false);
}

void GameMain::GotoGameToLobby(bool isWin) {
    LobbyManager::afterFailed = !isWin;
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Game, MapData::main->gid);
}

void GameMain::BackToMapTool() {
    Screen::SetResolution(kEditorWindow.x, kEditorWindow.y);
    SceneControlManager::Instance().LoadScene(SceneType::MapTool);
}

}  // namespace hm
