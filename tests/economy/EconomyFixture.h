/*
 * Gives the economy tests one running game and short verbs to launch it, press widgets, open
 * popups and read the profile. The game is either a lobby app or a level, and the helpers reach it
 * through the same accessor, so they work alike in both. They also let simulated time pass after
 * acting, because the results of a press arrive over several frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/widgets/Text.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {

// The real game, in the lobby or in a level, with its analytics events recorded.
class EconomyFixture : public testing::Test, AnalyticsSink {
protected:
    // Declared before the apps, so it outlives them when the fixture is destroyed. It is not
    // emptied by a relaunch, so counts run over the whole test.
    std::vector<std::string> events;

    // A level takes precedence once entered. Without one, the lobby app is built at the first
    // call, which may be as early as a derived fixture's member initializer.
    TestApp& app() { return level_ ? level_->app : lobby_ ? *lobby_ : lobby_.emplace(); }
    HeadlessDevice& device() { return app().device; }

    // Ends in the lobby.
    void Launch(bool offersSpin = false) {
        LevelDriver driver(device());
        // Has to be set before the boot, which ends in the lobby that reads it.
        SceneLobby::firstLobby = offersSpin;
        driver.Boot();
        AppEventManager::AttachSink(this);
        app().Run(1);
    }
    void CrashAndLaunch(bool offersSpin = false) {
        app().Relaunch();
        Launch(offersSpin);
    }
    Level& EnterLevel(int coins) {
        level_.emplace(Drawing{"N1 N1 N2 N1"});
        AppEventManager::AttachSink(this);
        Player().SetCoin(coins);
        return *level_;
    }

    // These let the animations that follow end.
    template <class T = Popup>
    T& Open(PopupType type) {
        const Ref<T> popup = PopupManager::Instance().Open<T>(type);
        app().Run(1.5);
        return *popup;
    }
    void Press(std::string_view path, double seconds = 1) {
        Click(app(), path);
        app().Run(seconds);
    }
    void PressBack() {
        device().TapKey(Key::Escape);
        app().Run(1);
    }
    void WatchVideo(double seconds = 1) {
        device().ads.WatchToTheEnd();
        app().Run(seconds);
    }

    static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
    static int Stock(BoosterType type) { return Player().BoosterCount[type]; }
    static PopupType Top() { return PopupManager::Instance().CurrentPopupType; }
    static bool Shown(std::string_view path) { return FindWidget(path) != nullptr; }
    static std::string TextAt(std::string_view path) { return RequireWidget(path).GetInChildren<Text>()->text; }
    int Sent(std::string_view name) const { return int(std::ranges::count(events, name)); }

private:
    void Receive(std::string_view name, std::optional<float>, const EventParameters&) override {
        events.emplace_back(name);
    }

    std::optional<TestApp> lobby_;
    std::optional<Level> level_;
};

}  // namespace hm
