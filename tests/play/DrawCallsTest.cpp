#include <gtest/gtest.h>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"
#include "support/TestApp.h"

namespace hm {
namespace {

// `benchmarks` plays every shipped level to its end; these are among the busiest.
TEST(DrawCalls, NoFrameOfABusyLevelTakesMoreThan25) {
    for (const int level : {110, 161, 180}) {
        TestApp app;
        LevelDriver driver(app.device);
        driver.Boot();
        driver.Enter(level);
        driver.AwaitFirstTurn();

        int most = 0;
        app.application().On(FramePhase::Draw, [&most] { most = std::max(most, CountDrawCalls()); });
        RandomStream random(1);
        for (int turn = 0; turn < 5 && !GameMain::main->isGameResult; ++turn) {
            if (const auto move = ChooseSwap(Policy::Greedy, random)) driver.Drag(move->from, move->to);
            driver.Settle();
        }
        EXPECT_GT(most, 0);
        EXPECT_LE(most, 25) << "level " << level;
    }
}

}  // namespace
}  // namespace hm
