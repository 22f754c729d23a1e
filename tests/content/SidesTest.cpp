#include <gtest/gtest.h>

#include <fmt/core.h>

#include <set>

#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "screens/Shots.h"
#include "support/TestApp.h"

namespace hm {
namespace {

// Of a colour channel, between neighbouring columns across a seam. A shrunk picture's edge that crosses the seam, as a
// ray's does, steps unevenly from column to column where its texels are sampled, and one such step may fall there.
constexpr int kLargestStep = 4;

int Step(Rgba a, Rgba b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

struct Seen {
    Pixels pixels;
    Rect screen;  // in the window
};

// Reaches the shot in a window of that size, and takes its picture.
Seen ShotAt(const Shot& shot, glm::ivec2 window) {
    TestApp app([window](HeadlessDevice& device) { device.windowSize = window; });
    Tour tour(app.device);
    shot.reach(tour);
    return {TakeScreenshot(), Screen::Viewport()};
}

// Where the window's sides meet the screen, the columns on either hand show the same: the scenery, its horizon and
// the veils over it run on across the seam, and nothing on the screen is cut off at its edge.
TEST(Sides, MeetTheScreenWithoutASeamInAWideWindow) {
    const std::set<std::string> names{"lobby",
                                      "level",
                                      "daily-spin",
                                      "tutorial-1",
                                      "level-clear",
                                      "season-valentine",
                                      "test-purchase",
                                      "test-advertisement",
                                      "test-advertisement-rewarded"};
    std::size_t checked = 0;
    for (const glm::ivec2& window : {glm::ivec2(1600, 900), glm::ivec2(2560, 1080)}) {
        for (const Shot& shot : AllShots()) {
            if (!names.contains(shot.name)) continue;
            ++checked;
            const auto [seen, screen] = ShotAt(shot, window);
            int largest = 0, row = 0;
            for (int y = 0; y < seen.height; ++y) {
                for (const auto& [outside, inwards] :
                     {std::pair(int(screen.x) - 1, 1), std::pair(int(screen.Max().x), -1)}) {
                    // Beyond what the picture itself changes there, as the edge of a ray that crosses the seam does.
                    const auto stepAt = [&](int x) { return Step(seen.At(x, y), seen.At(x + inwards, y)); };
                    const int step = stepAt(outside) - std::max(stepAt(outside - inwards), stepAt(outside + inwards));
                    if (step > largest) largest = step, row = y;
                }
            }
            EXPECT_LE(largest, kLargestStep) << fmt::format("{} at {}x{}, row {}", shot.name, window.x, window.y, row);
        }
    }
    EXPECT_EQ(checked, 2 * names.size());
}

// The sides mirror the screen's edge, so a piece that crosses it, or ends close to it, shows again beside itself: a
// lily pad as a bow tie, a reed as a pair. Just beyond the seam, between the horizon and the near shore, the sides hold
// nothing but open water. The veil of a popup and a glow that stays on the screen leave it so.
TEST(Sides, DoubleNothingThatCrossesTheScreensEdge) {
    constexpr int kNear = 12, kSpan = 6, kLargestStructure = 20;
    const std::set<std::string> names{"lobby", "level", "season-valentine"};
    for (const glm::ivec2& window : {glm::ivec2(1600, 900), glm::ivec2(2560, 1080)}) {
        for (const Shot& shot : AllShots()) {
            if (!names.contains(shot.name)) continue;
            const auto [seen, screen] = ShotAt(shot, window);
            int largest = 0, row = 0, column = 0;
            for (int y = seen.height * 32 / 100; y < seen.height * 86 / 100; ++y) {
                for (const auto& [seam, outwards] :
                     {std::pair(int(screen.x) - 1, -1), std::pair(int(screen.Max().x), 1)}) {
                    for (int k = 0; k < kNear; ++k) {
                        const int x = seam + outwards * k;
                        const int step = Step(seen.At(x, y), seen.At(x + outwards * kSpan, y));
                        if (step > largest) largest = step, row = y, column = x;
                    }
                }
            }
            EXPECT_LE(largest, kLargestStructure)
                << fmt::format("{} at {}x{}, column {}, row {}", shot.name, window.x, window.y, column, row);
        }
    }
}

}  // namespace
}  // namespace hm
