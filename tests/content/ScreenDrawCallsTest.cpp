#include <gtest/gtest.h>

#include <fmt/core.h>

#include "platform/render/Screenshot.h"
#include "screens/Shots.h"
#include "support/TestApp.h"

namespace hm {
namespace {

constexpr int kDrawCallBudget = 25;

class ScreenDrawCalls : public testing::TestWithParam<glm::ivec2> {};

// However wide the window, its sides add a draw call for each picture that they continue and no more: every screen
// and popup stays within the budget, from a tall phone to three screens side by side.
TEST_P(ScreenDrawCalls, EveryScreenStaysWithinTheBudget) {
    const glm::ivec2 window = GetParam();
    int most = 0;
    std::string dearest;
    for (const Shot& shot : AllShots()) {
        TestApp app([window](HeadlessDevice& device) { device.windowSize = window; });
        Tour tour(app.device);
        shot.reach(tour);
        const int calls = CountDrawCalls();
        EXPECT_LE(calls, kDrawCallBudget) << fmt::format("{} at {}x{}", shot.name, window.x, window.y);
        if (calls > most) most = calls, dearest = shot.name;
    }
    RecordProperty("most", fmt::format("{} ({})", most, dearest));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenDrawCalls,
                         testing::Values(glm::ivec2(720, 1600), glm::ivec2(640, 960), glm::ivec2(2560, 1080),
                                         glm::ivec2(5760, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace hm
