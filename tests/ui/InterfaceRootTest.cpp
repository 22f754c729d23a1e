/*
 * Walks through the lobby, the level map and the settings as a player would, and checks the
 * services that lie over them, such as loading, flying coins, sessions and celebrations.
 * InterfaceRoot, LevelMap and SettingsPopup are three names for the one InterfaceTest fixture, so
 * their cases share its tour, app and analytics members. The tour brings the game to a screen and
 * clicks widgets by path, and app.Run lets fades and flights go on before the state is read. The
 * last case uses no fixture and starts a new application for every shot.
 */
#include <gmock/gmock.h>

#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/RecyclingList.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/events/EventSystem.h"
#include "screens/Shots.h"
#include "support/InterfaceTest.h"
#include "ui/lobby/UIEpisodeItemList.h"
#include "ui/overlays/UIOverlayEffectManager.h"

namespace hm {
namespace {

using InterfaceRoot = InterfaceTest;
using LevelMap = InterfaceTest;
using SettingsPopup = InterfaceTest;

TEST_F(InterfaceRoot, TheBackKeyQuitsOnlyFromABareLobby) {
    tour.Playing(2);
    PressBack();
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    app.Run(0.9);
    PressBack();  // the lobby is still fading in
    app.Run(2);
    // Popups are closed first, because the Back key would otherwise close one of them and the veil
    // would not be put to the test.
    Popups().CloseAllPopup();
    UIManager::Instance().ShowLoading();
    PressBack();
    // One look covers three presses: in a level, during the fade into the lobby, and under the
    // loading veil.
    EXPECT_FALSE(app.application().HasQuit());

    UIManager::Instance().HideLoading();
    // The veil needs time to go after HideLoading, and the key is pressed once it has.
    app.Run(0.5);
    EXPECT_FALSE(FindWidget("LoadingVeil"));
    PressBack();
    EXPECT_TRUE(app.application().HasQuit());
}

TEST_F(InterfaceRoot, CoinsFlyWithInputOffAndTheFirstToLandReleasesTheLabel) {
    tour.Lobby(1, 1000);
    // The cases agree with one coin for each full ten, held between 1 and 10: 9 gives 1, 45 gives
    // 4 and 250 gives 10.
    for (const auto& [amount, flying] : {std::pair{9, 1}, {45, 4}, {250, 10}}) {
        const std::string before = TextAt("AddCoins/Coins");
        // The coins are the player's before the flight begins. The label lags behind on purpose
        // and must still show the old sum after 0.6 s.
        Player().RewardServerItem(ServerItemIndex::Coin, amount, ItemEarnedBy::Other_Reward, -1, true);
        // Cleared per round, so that the number of start sounds equals the number of coins in this
        // flight.
        app.device.audio.played.clear();
        UIManager::Instance().ShowGetCoinEffect(*Popups().ParentPopupGroup, {}, {}, amount);
        app.Run(0.6);
        EXPECT_FALSE(EventSystem::Current().Enabled());
        EXPECT_EQ(TextAt("AddCoins/Coins"), before);

        app.Run(1.5);
        EXPECT_TRUE(EventSystem::Current().Enabled());
        EXPECT_EQ(TimesPlayed(SFXIndex::GetCoinStart), flying);
    }
    // 1000 + 9 + 45 + 250 = 1304.
    EXPECT_EQ(TextAt("AddCoins/Coins"), "1,304");
}

TEST_F(InterfaceRoot, InputComesBackWhenTheCoinsSourceClosesInMidFlight) {
    tour.Lobby();
    UIManager::Instance().ShowGetCoinEffect(Popups().Open(PopupType::PopupCommonInfo)->gameObject(), {}, {}, 100);
    // This closes the popup that the coins were given as their parent. Input must return even so,
    // or the player would be locked out.
    PressBack();
    app.Run(2);
    EXPECT_TRUE(EventSystem::Current().Enabled());
}

TEST_F(InterfaceRoot, OnlyALongPauseStartsANewSession) {
    tour.Lobby();
    // The limit is inclusive: ten minutes away make a new session, nine do not.
    for (const auto& [minutes, isNew] : {std::pair{9, false}, {10, true}}) {
        analytics.events.clear();
        app.application().HoldPause();
        // The clock moves while the application is held in its pause, so on release it finds the
        // minutes gone by.
        app.device.SetLocalNow(DateTime::Now().AddMinutes(minutes));
        app.application().ReleasePause();
        // The stored start moves to the present after either pause, so it does not tell the two
        // apart. The events and IsFirstSession do.
        EXPECT_EQ(PlayerDataManager::GetSessionStartDateTimeString(), DateTime::Now().ToString());
        EXPECT_EQ(!analytics.events.empty(), isNew);
        EXPECT_EQ(Player().IsFirstSession, !isNew);
    }
}

TEST_F(InterfaceRoot, TheCelebrationLayerLastsUntilItsLastFireworksEnd) {
    tour.Lobby();
    for (int i = 0; i < 2; ++i) {
        UIOverlayEffectManager::Instance().ShowEffectRibbonFireworks();
        app.Run(1);
    }
    // The second fireworks are now 3.1 s old and the first 4.1 s. The layer must outlast the first
    // and go, 0.2 s later, with the second.
    app.Run(2.1);
    EXPECT_TRUE(FindWidget("Celebrations/RibbonFireworks"));
    app.Run(0.2);
    EXPECT_FALSE(FindWidget("Celebrations"));
}

TEST_F(LevelMap, BallsUpToTheFrontierStartTheirLevelAndLockedOnesAreSilent) {
    tour.Lobby(2);
    SceneRoot().GetInChildren<RecyclingList>()->SetRowCount(2);
    app.Step(2);
    EXPECT_TRUE(FindWidget("Rows/2/8/Disabled"));
    EXPECT_TRUE(FindWidget("Rows/1/1/Cleared") && FindWidget("Rows/1/2/Current") && FindWidget("Rows/1/3/Disabled"));
    tour.Click("Rows/1/3");
    // A locked ball gives no sound and starts no loading.
    EXPECT_EQ(TimesPlayed(SFXIndex::ButtonClick), 0);
    EXPECT_FALSE(SceneControlManager::Instance().IsLoadingScene);

    tour.Click("Rows/1/1");
    tour.Await(PopupType::PopupGameMessageStart);
    EXPECT_EQ(MapData::main->gid, 1);
}

TEST_F(LevelMap, ADragThatBeginsOnABallScrollsAndStartsNothing) {
    tour.Lobby(8);
    SceneRoot().GetInChildren<RecyclingList>()->SetRowCount(40);
    app.Step(2);
    // Ball 6 lies below the frontier of 8, so a tap would start its level. It is the drag that
    // prevents this, not a lock.
    const Vec2 ball = ClickPoint(RequireWidget("Rows/2/6"));
    Drag(app, ball, ball + Vec2(0, 400));
    // Long enough for the list to glide on until row 2 is out of sight, and for a level to load if
    // the press had counted.
    app.Run(8);
    EXPECT_FALSE(FindWidget("Rows/2/6"));
    EXPECT_EQ(SceneControlManager::Instance().CurrentSceneType, SceneType::Lobby);
}

TEST_F(LevelMap, AnEpisodeRowOpensOnceReachedAndIgnoresPressesWhileItMoves) {
    tour.Lobby(20);
    GameObject& object = GameObject::Create();
    auto& row = object.Add<UIEpisodeItemList>();
    row.RectPanel = RectTransform::Of(object);
    row.TextEpisodeNo = object.AddChild("Number").Add<Text>();
    row.TextLevelRange = object.AddChild("Range").Add<Text>();
    row.ImageEpisodeState = object.AddChild("Arrow").Add<Image>();
    row.PosLevelBallParent = object.AddChild("Balls");
    row.BallTemplate = "LevelBall";
    row.SetData(2);
    app.Step();
    EXPECT_EQ(row.TextEpisodeNo->text + ", " + row.TextLevelRange->text, "Episode 2, 21~40 Levels");

    // If the second press were taken, it would undo the first. A row that opens therefore proves
    // that presses are ignored while it moves.
    const auto ballsAfterTwoPresses = [&] {
        row.OnPressButton(false);
        row.OnPressButton(false);
        app.Run(0.6);
        return row.PosLevelBallParent->ChildCount();
    };
    EXPECT_EQ(ballsAfterTwoPresses(), 0);
    // Episode 2 begins at level 21, so 31 has reached it where 20 had not.
    Player().CurrentLevelNo = 31;
    EXPECT_EQ(ballsAfterTwoPresses(), 20);
    // The reward box belongs to the last ball of the episode, not to its middle.
    EXPECT_TRUE(FindWidget("Balls/40/RewardBox") && !FindWidget("Balls/30/RewardBox"));
    EXPECT_EQ(ballsAfterTwoPresses(), 0);
}

TEST_F(SettingsPopup, MutingIsSilentAndLastsToTheNextLaunch) {
    tour.Lobby();
    tour.Click("Settings");
    app.Run(1);
    tour.Click("Effects");
    // The mute takes hold before the click would sound, and for the same reason the click that
    // ends it is heard.
    EXPECT_EQ(TimesPlayed(SFXIndex::ButtonClick), 0);

    app.Relaunch();
    tour.Lobby();
    tour.Click("Settings");
    app.Run(1);
    // On means muted here: Effects comes back on after the relaunch, while Music was not touched
    // and is off.
    EXPECT_TRUE(RequireWidget("Effects").Get<Toggle>()->IsOn());
    EXPECT_FALSE(RequireWidget("Music").Get<Toggle>()->IsOn());
    tour.Click("Effects");
    EXPECT_EQ(TimesPlayed(SFXIndex::ButtonClick), 1);

    tour.Click("Copy");
    EXPECT_THAT(app.device.system.pluginCalls.front().arguments,
                testing::Contains(PluginValue("DeviceID : " + app.device.system.info.uniqueId)));
    tour.Click("Quit");
    EXPECT_TRUE(app.application().HasQuit());
}

// The test application fails on any exception, and on any picture, text or template that is missing.
TEST(Screens, EveryOneCanBeReachedAndIsComplete) {
    for (const Shot& shot : AllShots()) {
        SCOPED_TRACE(shot.name);
        // A new application per shot keeps one screen's state from helping or hurting the next.
        TestApp app;
        Tour tour(app.device);
        // A failure is noted under the shot's name and the loop goes on, so one run lists the
        // broken screens together.
        EXPECT_NO_THROW(shot.reach(tour));
    }
}

}  // namespace

}  // namespace hm
