/*
 * Lists the pictures of the lobby, the common messages, the settings, a level in its various
 * states and the tutorial pages. The functions build on one another: EndBonus plays a level out,
 * Reward continues from there, and LevelClear continues from Reward, so a change to an early step
 * moves the later pictures too. Lost levels are reached by editing the level before it starts, or
 * by declaring the loss. Most shots end with a wait whose length decides which moment of an
 * animation is caught.
 */
#include <fmt/format.h>

#include <array>

#include "economy/profile/PlayerDataManager.h"
#include "frame/tables/TableRecords.h"
#include "frame/text/LocalizingStringManager.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "play/GameMain.h"
#include "screens/Shots.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRewardItems.h"
#include "ui/popups/level/PopupLiteTutorial.h"

namespace hm {
namespace {

// Gives a level that is meant to be lost: GameOver plays until there is a result and then waits
// for the popup of a failed level, so the goals have to outlast the four moves.
void WithFourGoals(MapData& level) {
    level.collectBlocks = {{{"N1", 120}, {"N2", 3}, {"N4", 45}, {"N0H", 8}}};
    level.moveCount = 4;
}

// Returns without letting time pass, so that the caller can fill the popup with data before its
// first wait. The caller has to do the waiting.
template <class T = Popup>
T& OpenInLobby(Tour& tour, PopupType type) {
    tour.Lobby(14, 1250);
    return *Ref<T>(PopupManager::Instance().Open<T>(type));
}

// The texts are looked up after Lobby because a shot starts from an application in which nothing
// is registered yet.
void Message(Tour& tour, PopupType type, std::string_view titleKey, std::string_view messageKey) {
    tour.Lobby();
    PopupManager::Instance().OpenCommonPopup(type, Localized(titleKey), Localized(messageKey));
    tour.Await(type);
}

// The lobby and the level both answer to the path "Settings", so only the way there differs.
void MutedSettings(Tour& tour, bool inLevel) {
    if (inLevel) {
        tour.Playing(2);
    } else {
        tour.Lobby();
    }
    tour.Click("Settings");
    tour.Await(PopupType::PopupSetting);
    tour.Click("PopupSetting/Music");
    tour.Wait(0.5);
}

void GoalMessage(Tour& tour) {
    tour.Lobby(2);
    // The count is emptied after the boot and before level 2 is entered, so the start message
    // opens for a player without this booster.
    PlayerDataManager::Instance().BoosterCount[BoosterType::PreSimpleBomb] = 0;
    tour.Enter(2);
    tour.Await(PopupType::PopupGameMessageStart, 2.3);
    tour.Click("BoosterMoves");
    tour.Wait(0.4);
}

void EndBonus(Tour& tour) {
    tour.Playing(1);
    tour.PlayToTheEnd();
    // PlayToTheEnd returns as soon as the level has its result. The bonus comes later, and the
    // object that offers to skip it marks its beginning.
    tour.RunUntil([] { return CPanelGameUI::Instance().ObjTouchToSkipEndBonusTime->ActiveSelf(); }, "the end bonus");
    tour.Wait(0.6);
}

// The time counts from the moment the popup is on top: 0.7 seconds catches the reward still
// arriving, 3.5 shows it at rest.
void Reward(Tour& tour, double seconds) {
    EndBonus(tour);
    tour.Await(PopupType::PopupRewardItems, seconds);
}

void LevelClear(Tour& tour) {
    Reward(tour, 3.5);
    tour.Click("Claim");
    tour.Await(PopupType::PopupGameClearNew, 3);
}

void GameOver(Tour& tour) {
    tour.Playing(2, WithFourGoals);
    tour.PlayToTheEnd();
    tour.Await(PopupType::PopupGameOver, 1.5);
}

// Two rows with two candies of each colour: no shuffle can ever give them a match.
void WithADeadBoard(MapData& level) {
    WithFourGoals(level);
    // The board is replaced by way of a record: the edited level is turned into one, its cell list
    // is overwritten, and a new MapData is read back from it. The goals must be set before this,
    // or the record would not carry them.
    PacketGameLevelData record(level);
    std::vector<std::string> cells(kBoardCellCount, "0");
    constexpr std::array<const char*, 8> kCandies{"N3", "N4", "N1", "N2", "N1", "N2", "N3", "N4"};
    // Fills columns 2 to 5 of rows 3 and 4, counting from 0. For i = 5 the row is 3 + 5 / 4 = 4
    // and the column 2 + 5 % 4 = 3, which receives the second "N2". The other cells stay "0".
    for (int i = 0; i < int(kCandies.size()); ++i)
        cells.at(std::size_t((3 + i / 4) * kBoardWidth + 2 + i % 4)) = kCandies.at(std::size_t(i));
    record.board_data = fmt::format("{}", fmt::join(cells, ","));
    level = MapData(record);
}

// As when the help dropped after a run of failures has given a board that no shuffle could help a move.
void GameOverStuck(Tour& tour) {
    tour.Playing(2, WithFourGoals);
    // The loss is declared directly and no swap is made, so the level is still at its first turn.
    GameMain::main->ResultGameLose(GameFailResultReason::ShuffleLimit);
    tour.Await(PopupType::PopupGameOver, 1.5);
}

// Enters the level by hand instead of through Playing, which would also wait for a first turn;
// here the game is to end without one.
void GameOverWithoutAMove(Tour& tour) {
    tour.Lobby(2);
    tour.Enter(2, WithADeadBoard);
    tour.Await(PopupType::PopupGameOver, 1.5);
}

// The second popup is reached by closing the first, so this depends on GameOver ending with
// PopupGameOver on top.
void LastChance(Tour& tour) {
    GameOver(tour);
    tour.Click("PopupGameOver/Close");
    tour.Await(PopupType::PopupGameOverAdView, 1.5);
}

void ThreeRewards(Tour& tour) {
    constexpr std::array kRewards{RewardItemData{ServerItemIndex::BoosterHammer, 2},
                                  RewardItemData{ServerItemIndex::Coin, 3000},
                                  RewardItemData{ServerItemIndex::BoosterRainbow, 1}};
    OpenInLobby<PopupRewardItems>(tour, PopupType::PopupRewardItems).SetData(kRewards);
    tour.Wait(3.5);
}

void FourGoals(Tour& tour) {
    tour.Playing(3, WithFourGoals);
    PlayerDataManager::Instance().UpdateBoosterData(BoosterType::Rainbow, 0);
    CPanelGameUI::Instance().UpdateCollect(CollectBlockType::NormalOrange, 0);
    // Puts the score midway between the first two thresholds: with 1000 and 3000 it would be 500 +
    // 1500 = 2000.
    GameMain::main->SetScore(MapData::main->scorePoint[0] / 2 + MapData::main->scorePoint[1] / 2);
    tour.Wait(1.5);
}

// Stops once the booster's button is pressed; no cell is chosen.
void Aiming(Tour& tour, BoosterType type) {
    tour.Playing(2);
    tour.PressBoosterButton(type);
    tour.Wait(0.5);
}

// Waits a fixed time and, unlike Await, does not check that the popup has come out on top.
void Plain(Tour& tour, PopupType type) {
    OpenInLobby(tour, type);
    tour.Wait(2.5);
}

void Loading(Tour& tour) {
    tour.Lobby();
    UIManager::Instance().ShowLoading();
    tour.Wait(1);
}

void Tutorial(Tour& tour, int page) {
    tour.Playing(1);
    PopupManager::Instance().Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial)->SetData(page);
    tour.Wait(1);
}

}  // namespace

Shots InterfaceShots() {
    Shots shots{
        {"lobby-new-player", [](Tour& t) { t.Lobby(); }},
        {"lobby", [](Tour& t) { t.Lobby(7, 12850); }},
        {"lobby-settings", [](Tour& t) { MutedSettings(t, false); }},
        {"loading", Loading},
        {"notice",
         [](Tour& t) { Message(t, PopupType::PopupCommonInfo, "POPUP_UI_NOTICE_TITLE", "POPUP_AVI_AD_DISABLED"); }},
        {"warning",
         [](Tour& t) { Message(t, PopupType::PopupCommonAlarm, "POPUP_UI_NOTICE_TITLE", "CONNECT_LOST_DESC"); }},
        {"question",
         [](Tour& t) { Message(t, PopupType::PopupCommonYesNo, "POPUP_RATING_TITLE", "POPUP_RATING_DESC"); }},
        {"quit", [](Tour& t) { Plain(t, PopupType::PopupAppQuit); }},
        {"retry", [](Tour& t) { Plain(t, PopupType::PopupGameQuit); }},
        {"level-goals", GoalMessage},
        {"level", [](Tour& t) { t.Playing(1); }},
        {"level-four-goals", FourGoals},
        {"level-aiming", [](Tour& t) { Aiming(t, BoosterType::HVBomb); }},
        {"level-aiming-hammer", [](Tour& t) { Aiming(t, BoosterType::Hammer); }},
        {"level-aiming-rainbow", [](Tour& t) { Aiming(t, BoosterType::Rainbow); }},
        {"level-settings", [](Tour& t) { MutedSettings(t, true); }},
        {"level-end-bonus", EndBonus},
        {"reward-arriving", [](Tour& t) { Reward(t, 0.7); }},
        {"reward", [](Tour& t) { Reward(t, 3.5); }},
        {"reward-three-items", ThreeRewards},
        {"level-clear", LevelClear},
        {"game-over", GameOver},
        {"game-over-last-chance", LastChance},
        {"game-over-stuck", GameOverStuck},
        {"game-over-no-move", GameOverWithoutAMove},
    };
    // Pages count from 0 and names from 1, so page 0 becomes "tutorial-1". The page is captured by
    // value because the loop variable changes before the shot runs.
    for (int page = 0; page < int(kTutorialCount); ++page) {
        shots.push_back({fmt::format("tutorial-{}", page + 1), [page](Tour& t) { Tutorial(t, page); }});
    }
    return shots;
}

}  // namespace hm
