/*
 * Plays the game or its editor with random input for thousands of actions, on a headless device
 * whose network, shop, ads and disk fail at random. Each action is followed by some frames, in
 * which a logged exception or missing asset fails the test, and then by a check of the player's
 * balances. At fixed intervals the monkey has to find its way back to the home scene, and the
 * program is launched anew. All choices come from one stream seeded with the test parameter.
 */
#include <gtest/gtest.h>

#include "attacks/Attack.h"
#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "content/Content.h"
#include "content/editor/EditorContent.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Random.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/events/EventSystem.h"
#include "play/GameMain.h"
#include "support/Pointer.h"
#include "support/TestApp.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr int kActionsPerOuting = 400;
// A try waits 31 frames after its step, so 300 of them give the program at least 9,300 frames to
// get home.
constexpr int kMostTriesToGetHome = 300;

// Works a program at random while its services fail around it, and now and then checks that it can still get home.
class Monkey {
public:
    Monkey(SceneType home, int seed) : home_(home), random_(std::uint64_t(seed)) {
        device_.seed = std::uint64_t(seed);
        if (home == SceneType::MapTool) device_.windowSize = {1280, 960};
        Launch();
    }

    void Run(int actions) {
        // Stops at the first failure, so the log ends near its cause. In 20,000 actions there are
        // 50 trips home and at least 16 relaunches; at action 1,200 both fall due, and the trip
        // home comes first.
        for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            Act();
            Wait(OneIn(12) ? random_.Below(120) : random_.Below(8));
            ExpectNoDebts();
            popupsSeen_.insert(PopupManager::Instance().CurrentPopupType);
            if (action % kActionsPerOuting == 0) GoHome();
            if (app_.application().HasQuit() || action % (3 * kActionsPerOuting) == 0) Launch();
        }
        // Keeps the test from passing when the taps lead nowhere: a run must have come across 8
        // different popup types in the game, or 2 in the editor.
        EXPECT_GE(popupsSeen_.size(), home_ == SceneType::Lobby ? 8u : 2u) << "the monkey got nowhere";
    }

private:
    bool OneIn(int n) { return random_.Below(n) == 0; }
    Vec2 AnyPoint() { return Screen::Size() * Vec2(random_.Value(), random_.Value()); }
    bool IsInLevel() const {
        return GameMain::main && GameMain::main->isPlaying && !PopupManager::Instance().IsOpenPopupNow();
    }

    void Launch() {
        app_.Relaunch();
        // Ads and purchases left from the previous launch are dropped here, so that
        // AnswerForServices never answers them in the new one.
        adsEnded_ = device_.ads.shown.size();
        device_.store.checkout.clear();
        if (home_ == SceneType::MapTool) {
            RegisterEditorContent();
            Scenes::Load(kEditorScene);
            return;
        }
        // Written before the boot scene is loaded, so the program starts from a random level and,
        // half the time, a random value of CCC.
        Preferences::SetInt("LocalGid", random_.Range(1, 181));
        if (OneIn(2)) Preferences::SetInt("CCC", random_.Below(3000));
        RegisterContent();
        Scenes::Load(kBootScene);
    }

    void Act() {
        const int roll = random_.Below(100);
        // In a level two actions in three are swaps. The rest fall through to the table below,
        // whose limits add up: a roll of 82 turns the wheel, and 92 to 99 answer the services.
        if (IsInLevel() && !OneIn(3)) return SwapChips();
        if (roll < 50) return TapAControl(SceneRoot());
        if (roll < 68) return device_.Tap(AnyPoint(), OneIn(8) ? MouseButton::Right : MouseButton::Left);
        if (roll < 78) return Drag(AnyPoint(), AnyPoint());
        if (roll < 81) return device_.TapKey(Key::Escape);
        if (roll < 83) return device_.Send({DeviceEvent::Type::Wheel, {0, random_.Range(-9.f, 9.f)}});
        if (roll < 86) return TypeSomething();
        if (roll < 88) return SuspendForAWhile();
        if (roll < 90) return Resize();
        if (roll < 92) return BreakServices();
        AnswerForServices();
    }

    void Wait(int frames) {
        // Steps one frame more than asked, so even Wait(0) lets the program handle the input just
        // sent.
        app_.Step(frames + 1);
        // Taking the log leaves it empty, so each entry is judged once and the log does not grow
        // over a long run.
        for (const LogEntry& entry : std::exchange(device_.log, {})) {
            EXPECT_FALSE(entry.type == LogType::Exception || entry.message.starts_with("Missing "))
                << Log::Format(entry);
        }
    }

    void Drag(Vec2 from, Vec2 to) {
        device_.PressPointer(from);
        device_.MovePointer(to);
        device_.ReleasePointer(to);
        Wait(2);
    }

    void SwapChips() {
        const auto swap = ChooseSwap(OneIn(4) ? Policy::Random : Policy::Greedy, random_);
        if (!swap) return;
        Drag(LevelDriver::ScreenPoint(swap->from), LevelDriver::ScreenPoint(swap->to));
        Wait(random_.Below(90));
    }

    // Prefers one that nothing covers, or most taps would go to a blocker.
    void TapAControl(GameObject& within) {
        const std::vector<PointerHandler*> controls = within.GetAllInChildren<PointerHandler>();
        // Gives up after 12 picks, and then the action does nothing. A control counts as free when
        // the raycast at its centre hits it or something inside it.
        for (int tries = 0; tries < 12 && !controls.empty(); ++tries) {
            GameObject& control = controls[std::size_t(random_.Below(int(controls.size())))]->gameObject();
            const GameObject* hit = EventSystem::Current().Raycast(ScreenCenter(control));
            if (!hit || !hit->IsWithin(control)) continue;
            device_.Tap(ScreenCenter(control));
            if (OneIn(6)) device_.Tap(ScreenCenter(control));
            return Wait(1);
        }
    }

    void TypeSomething() {
        // Holds small numbers, a negative one, one too large for 32 bits, a letter, and a
        // character that takes more than one byte in UTF-8.
        constexpr std::array kTexts{"1", "4", "0", "-7", "99999999999", "x", "é"};
        const std::string text = kTexts[std::size_t(random_.Below(int(kTexts.size())))];
        device_.TapKey(CharacterKey(char('0' + random_.Below(10))));
        device_.Send({.type = DeviceEvent::Type::Text, .text = text});
        device_.TapKey(OneIn(3) ? Key::Backspace : Key::Return);
        Wait(5);
    }

    void SuspendForAWhile() {
        device_.Send({DeviceEvent::Type::Pause});
        Wait(1);
        device_.Stall(OneIn(2) ? random_.Below(100'000) : 1);
        device_.Send({DeviceEvent::Type::Resume});
    }

    void Resize() {
        device_.windowSize = {random_.Range(240, 2000), random_.Range(360, 2000)};
        Wait(1);
        // The gathered frame is thrown away; the point is to run the gathering once at the new
        // size.
        DrawList frame;
        SceneGatherer().Gather(frame);
    }

    void BreakServices() {
        // Every switch is drawn afresh, so a later call can also mend what an earlier one broke.
        device_.network.connected = !OneIn(4);
        device_.store.reachable = !OneIn(4);
        device_.store.answers = !OneIn(8);
        device_.ads.loadsSucceed = !OneIn(4);
        device_.ads.showsSucceed = !OneIn(4);
        device_.storage.diskFull = OneIn(8);
    }

    void AnswerForServices() {
        if (!device_.store.checkout.empty()) {
            OneIn(2) ? device_.store.Approve() : device_.store.Decline(PurchaseFailure(random_.Below(4)));
        }
        // Goes once through the ads shown since the last call. Rewarded ones are finished, two in
        // three with success, and other kinds are only stepped over.
        for (; adsEnded_ < device_.ads.shown.size(); ++adsEnded_) {
            if (device_.ads.shown[adsEnded_] == AdKind::Rewarded) device_.ads.Finish(AdKind::Rewarded, !OneIn(3));
        }
    }

    static void ExpectNoDebts() {
        const PlayerDataManager& player = PlayerDataManager::Instance();
        EXPECT_GE(player.Coin, 0);
        // One minimum covers all boosters, since no count may be below zero.
        EXPECT_GE(std::ranges::min(player.BoosterCount), 0);
    }

    bool IsHome() const {
        const SceneControlManager& scenes = SceneControlManager::Instance();
        // The right scene is not enough: while it loads, or a veil, a popup or disabled input
        // blocks it, a player could do nothing there.
        return scenes.CurrentSceneType == home_ && !scenes.IsLoadingScene && !UIManager::Instance().IsModalLoading &&
               !PopupManager::Instance().IsOpenPopupNow() && EventSystem::Current().Enabled();
    }

    // With only what a player has: the buttons on screen and the back key.
    void StepTowardsHome() {
        const auto tap = [this](std::string_view path) {
            GameObject* widget = FindWidget(path);
            if (widget) device_.Tap(ScreenCenter(*widget));
        };
        const Ref<Popup> popup = PopupManager::Instance().CurrentPopup;
        // In a level the way out leads through the settings popup. One time in five this falls
        // through to the next line, so a Quit button that does not answer cannot hold the monkey
        // for good.
        if (popup && popup->m_PopupType == PopupType::PopupSetting && GameMain::main && !OneIn(5)) return tap("Quit");
        if (popup) return OneIn(3) ? TapAControl(popup->gameObject()) : device_.TapKey(Key::Escape);
        // With no popup and no level there is nothing to press, and GoHome just waits.
        if (GameMain::main) OneIn(4) ? device_.Tap(AnyPoint()) : tap("Settings");
    }

    void GoHome() {
        for (int tries = 0; tries < kMostTriesToGetHome; ++tries) {
            if (app_.application().HasQuit() || IsHome()) return;
            // Comes before the step, as an open purchase or ad could otherwise keep the program
            // waiting for an answer.
            AnswerForServices();
            StepTowardsHome();
            Wait(30);
        }
        ADD_FAILURE() << "No way home from scene " << int(SceneControlManager::Instance().CurrentSceneType)
                      << ", popup " << int(PopupManager::Instance().CurrentPopupType) << ", level "
                      << MapData::main->gid << ", veil " << UIManager::Instance().IsModalLoading << ", input "
                      << EventSystem::Current().Enabled();
    }

    SceneType home_;
    RandomStream random_;
    TestApp app_;
    // Must stay below app_, since members are initialised in the order of their declaration and
    // this one refers into it.
    HeadlessDevice& device_ = app_.device;
    // Index of the first entry in ads.shown that has not been dealt with yet.
    std::size_t adsEnded_ = 0;
    std::set<PopupType> popupsSeen_;
};

struct MonkeyAttack : testing::TestWithParam<int> {};

TEST_P(MonkeyAttack, OnTheGame) { Monkey(SceneType::Lobby, GetParam()).Run(AttackSize(20'000, 1'000'000)); }
TEST_P(MonkeyAttack, OnTheEditor) { Monkey(SceneType::MapTool, GetParam()).Run(AttackSize(6'400, 200'000)); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyAttack, testing::Range(0, kAttackShards));

}  // namespace
}  // namespace hm
