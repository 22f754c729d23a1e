#include <gtest/gtest.h>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"
#include "support/TestApp.h"

namespace hm {
namespace {

// `benchmarks` plays every shipped level; these are among the busiest, watched from their start to their end. In a wide
// window the sides' pictures take room in the sprite pages too.
TEST(DrawCalls, NoFrameOfABusyLevelTakesMoreThan25) {
    const std::pair<int, glm::ivec2> plays[] = {
        {110, {640, 960}}, {161, {640, 960}}, {180, {640, 960}}, {134, {2560, 1080}}, {180, {5760, 1080}}};
    for (const auto& [level, window] : plays) {
        TestApp app([window](HeadlessDevice& device) { device.windowSize = window; });
        LevelDriver driver(app.device);
        driver.Boot();
        driver.Enter(level);
        int most = 0;
        app.application().On(FramePhase::Draw, [&most] { most = std::max(most, CountDrawCalls()); });
        driver.AwaitFirstTurn();
        RandomStream random(1);
        while (!GameMain::main->isGameResult && GameMain::main->moveCount > 0) {  // the end bonus too
            const auto move = ChooseSwap(Policy::Greedy, random);
            if (!move) break;
            driver.Drag(move->from, move->to);
            driver.Settle();
        }
        EXPECT_GT(most, 0);
        EXPECT_LE(most, 25) << "level " << level << " in a window " << window.x << " wide";
    }
}

}  // namespace
}  // namespace hm
