/*
 * Boots the whole game on a test device and moves between the lobby and the game scene. Switches
 * take several frames, so each request is followed by running the app until the switcher or the
 * input system reports that it has finished. The checks then look at which scene is current, which
 * objects remain at the top of the scene tree, and when input comes back.
 */
#include <gtest/gtest.h>

#include "autoplay/LevelDriver.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/LobbyManager.h"
#include "frame/scenes/SceneLobby.h"
#include "level/MapData.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "platform/widgets/events/EventSystem.h"
#include "play/GameMain.h"
#include "support/TestApp.h"

namespace hm {
namespace {

struct SceneSwitch : testing::Test {
    TestApp app;

    static SceneControlManager& Switcher() { return SceneControlManager::Instance(); }
    void Boot() { LevelDriver(app.device).Boot(); }
    // A failed assertion here leaves just this helper, and the calling test goes on.
    void AwaitSwitch() {
        ASSERT_TRUE(app.RunUntil([] { return !Switcher().IsLoadingScene; }));
    }
    // Counts direct children of the root, so an object of the same name deeper in the tree does
    // not matter.
    static auto CountAtTop(std::string_view name) {
        return std::ranges::count(SceneRoot().Children(), name, [](const auto& object) { return object->name; });
    }
};

TEST_F(SceneSwitch, TheLobbyOpensAtTheFrontierWithMusic) {
    // Stored before the boot because the lobby reads it when it opens to decide how far to scroll.
    Preferences::SetInt("LocalGid", 9);
    Boot();
    app.Run(0.5);
    const auto& lobby = dynamic_cast<SceneLobby&>(*Switcher().CurrentScene);
    EXPECT_FLOAT_EQ(lobby.LevelBallScrollRect->content->AnchoredPosition().y, 300);
    EXPECT_EQ(app.device.audio.music, "BGM");
    EXPECT_TRUE(Preferences::HasKey("FirstInstalledVersion"));
}

TEST_F(SceneSwitch, InputIsOffThroughBothFadesAndThePoolsLoadOnce) {
    Boot();
    for (int visit = 0; visit < 2; ++visit) {
        const double start = Time::Now();
        LobbyManager::OnPressStartLevel();
        // Waits for input and not for the loading flag, since the time until input returns is what
        // is measured. If the press did not switch input off at once, this would end immediately
        // and the time check would fail.
        ASSERT_TRUE(app.RunUntil([] { return EventSystem::Current().Enabled(); }));
        EXPECT_NEAR(Time::Now() - start, 0.6 + 0.8 + 0.1, 0.1);
        EXPECT_EQ(Switcher().CurrentSceneType, SceneType::Game);
        EXPECT_EQ(CountAtTop("Lobby"), 0);

        Switcher().LoadScene(SceneType::Lobby);
        AwaitSwitch();
        // Leaving the game scene clears its global pointer, so the second visit cannot pick up the
        // old one.
        EXPECT_FALSE(GameMain::main);
    }
    // Two visits were made, so a pool loaded on each would be counted twice.
    EXPECT_EQ(CountAtTop("GamePool"), 1);
}

TEST_F(SceneSwitch, AReloadMakesAFreshGameSceneAndRemembersTheLobby) {
    Boot();
    LobbyManager::OnPressStartLevel();
    AwaitSwitch();
    // A reference that turns false once its object is destroyed, which is how the old scene is
    // shown to be gone.
    const Ref<GameMain> first = GameMain::main;
    Switcher().ReloadGameScene();
    app.Run(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameMain::main);
    EXPECT_EQ(Switcher().CurrentSceneType, SceneType::Game);
    // Still the lobby: reloading the game must not record the game as the scene it came from.
    EXPECT_EQ(Switcher().OldSceneType, SceneType::Lobby);
    EXPECT_TRUE(EventSystem::Current().Enabled());
}

TEST_F(SceneSwitch, AKeptRootComesBackWithoutBeingLoadedAgain) {
    Boot();
    const Ref<SceneClass> lobby = Switcher().CurrentScene;
    // Must be set before the switch, which then hides the root instead of destroying it.
    lobby->DontDestroyAtSceneChange = true;
    LobbyManager::OnPressStartLevel();
    AwaitSwitch();
    EXPECT_FALSE(lobby->gameObject().ActiveSelf());
    Switcher().LoadScene(SceneType::Lobby);
    AwaitSwitch();
    // Compares identity: a lobby loaded again would be a different object.
    EXPECT_EQ(Switcher().CurrentScene, lobby);
    EXPECT_TRUE(lobby->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace hm
