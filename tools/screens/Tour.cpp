/*
 * Carries out the steps from which the shots are built. Lobby prepares the saved state and boots,
 * Playing goes on from there to a level's first turn, and the other methods act on the running
 * application. Time moves only as the application is stepped, so waiting means running frames.
 */
#include "screens/Tour.h"
#include "autoplay/Policy.h"
#include "autoplay/Widgets.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/events/EventSystem.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {

void Tour::Lobby(int frontierLevel, int coins) {
    // Saved before Boot, so that the application starts up with these values.
    Preferences::SetInt("LocalGid", frontierLevel);
    Preferences::SetInt("CCC", coins);
    SceneLobby::firstLobby = false;
    Boot();
    Wait(0.2);
}

void Tour::Playing(int level, const Edit& edit) {
    Lobby(level);
    Enter(level, edit);
    AwaitFirstTurn();
}

void Tour::PlayToTheEnd() {
    RandomStream random(device.seed);
    while (!GameMain::main->isGameResult) {
        // When no swap is offered, the turn passes with settling alone. The device's seed makes
        // the choices repeatable.
        if (const auto swap = ChooseSwap(Policy::Greedy, random)) Drag(swap->from, swap->to);
        Settle();
    }
}

void Tour::Click(std::string_view path) {
    constexpr double kPatienceSeconds = 30;
    // Clickable means that a ray at the widget's centre hits it or something inside it, so a popup
    // lying over it delays the click.
    const auto isReachable = [path] {
        GameObject* widget = FindWidget(path);
        const GameObject* hit = widget ? EventSystem::Current().Raycast(ScreenCenter(*widget)) : nullptr;
        return hit && hit->IsWithin(*widget) && EventSystem::Current().Enabled();
    };
    RunUntil(isReachable, path, kPatienceSeconds);
    device.Tap(ClickPoint(RequireWidget(path)));
    Step(2);
}

void Tour::Wait(double seconds) {
    // The microsecond absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame.
    const double end = Time::RealtimeSinceStartup() + seconds - 1e-6;
    while (Time::RealtimeSinceStartup() < end) Step();
}

void Tour::Await(PopupType type, double settleSeconds) {
    RunUntil([type] { return PopupManager::Instance().CurrentPopupType == type; }, "a popup");
    Wait(settleSeconds);
}

}  // namespace hm
