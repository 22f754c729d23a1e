/*
 * Runs the ad manager inside a booted game on a headless device, whose fake network records loads
 * and shows and lets a test choose how a video ends. A test boots the game, sets a condition, lets
 * simulated time run and compares the recorded requests with the effects in the game. The last
 * test joins the desktop placeholder to an app of its own instead.
 */
#include <gmock/gmock.h>

#include "analytics/AppEventManager.h"
#include "autoplay/LevelDriver.h"
#include "economy/ads/AdNetworkManager.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/scene/Time.h"
#include "support/Pointer.h"
#include "support/TestApp.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using testing::ElementsAre;

struct Ads : testing::Test {
    TestApp app;
    HeadlessAds& network = app.device.ads;
    int rewards = 0;

    AdNetworkManager& Boot() {
        LevelDriver(app.device).Boot();
        app.Run(0.2);
        return AdNetworkManager::Instance();
    }
    void AskForVideo() {
        // A callback with false adds 100, so a final sum of 1 proves one earned reward and no call
        // that denied one.
        AdNetworkManager::Instance().ShowRewardAVIAd([this](bool earned) { rewards += earned ? 1 : 100; });
        app.Run(0.2);
    }
    std::vector<long> SecondsBetweenLoads(AdKind kind) const {
        std::vector<long> gaps;
        std::optional<double> last;
        for (const auto& load : network.loads) {
            if (load.kind != kind) continue;
            if (last) gaps.push_back(std::lround(load.time - *last));
            last = load.time;
        }
        return gaps;
    }
};

TEST_F(Ads, OnlyAVideoWatchedToTheEndRewardsAndTheVeilAlwaysLifts) {
    Boot();
    const std::function<void()> kEndings[] = {[this] { network.LeaveEarly(); }, [this] { network.WatchToTheEnd(); },
                                              [this] { network.Post(AdKind::Rewarded, AdEvent::ShowFailed); }};
    for (const auto& end : kEndings) {
        AskForVideo();
        EXPECT_TRUE(UIManager::Instance().IsModalLoading);
        end();
        app.Run(0.2);
        EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(network.shown.size(), 3u);
}

TEST_F(Ads, FailingLoadsBackOffWithOneRetryPending) {
    network.loadsSucceed = false;
    Boot();
    // The expected gaps add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s and the next retry is due
    // at 254 s, so 195 s ends between the two.
    app.Run(195);
    for (const AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        EXPECT_THAT(SecondsBetweenLoads(kind), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    }

    network.loads.clear();
    AskForVideo();
    EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupCommonInfo);
    // The retry due at 254 s falls within this time. A second chain of 64 s retries, started by
    // the player's request, would show up as one more gap.
    app.Run(64);
    EXPECT_EQ(SecondsBetweenLoads(AdKind::Rewarded).size(), 1u)
        << "the player's request, and the retry that was pending";
}

TEST_F(Ads, AnInterstitialNeedsEnoughClearsOrEnoughTime) {
    AdNetworkManager& ads = Boot();
    const ServerDataTable& options = ServerDataTable::Instance();
    const auto shows = [&](bool force = false) {
        const std::size_t before = network.shown.size();
        const bool allowed = ads.ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit, force);
        app.Run(0.2);
        EXPECT_EQ(network.shown.size() - before, allowed);
        return allowed;
    };
    ads.GameClearedCountForAD = options.InterstitalGameClearCount - 1;
    EXPECT_FALSE(shows());
    ++ads.GameClearedCountForAD;
    EXPECT_TRUE(shows());
    app.device.Stall(options.InterstitialGamePlayTime - 1);
    app.Step();
    // Refused although the count had been reached before, so showing an ad starts the count over.
    // The following second carries the wait past the required time.
    EXPECT_FALSE(shows());
    app.Run(1);
    EXPECT_TRUE(shows());
    EXPECT_TRUE(shows(true));
    ads.SetNoAds();
    EXPECT_FALSE(shows(true));
}

TEST(DesktopAds, ThePlaceholderPausesTheGameAndRewardsAfterThreeSeconds) {
    // Declared before the app, so that it is destroyed after it.
    DesktopAds ads;
    TestApp app;
    std::vector<AdEvent> events;
    ads.happened.Add([&](AdKind, AdEvent event) { events.push_back(event); });
    ads.Initialize("");
    for (const double watched : {2.5, 3.1}) {
        ads.Load(AdKind::Rewarded);
        app.Step(2);
        events.clear();
        ads.Show(AdKind::Rewarded);
        const double gameTime = Time::Now();
        app.Run(watched);
        EXPECT_EQ(Time::Now(), gameTime);
        app.device.Tap(ScreenCenter(*FindWidget("SystemDialog/Label")));
        app.Step(3);
        // The comparison serves as a count: 2.5 s allows no reward, 3.1 s asks for exactly one.
        EXPECT_THAT(events, testing::Contains(AdEvent::Rewarded).Times(watched > 3));
        EXPECT_THAT(events, testing::Contains(AdEvent::Closed));
    }
}

}  // namespace
}  // namespace hm
