#include <fmt/core.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <thread>

#include "platform/storage/Disk.h"
#include "platform/storage/PreferenceDatabase.h"
#include "support/Level.h"
#include "support/Loopback.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each is won by its one swap, which does nothing in the other level.
const Drawing kFirstBoard{"0", "N1 N1 N2 N1"}, kSecondBoard{"N1 N1 N2 N1", "0", "N3 N4 N5 N6"};
constexpr int kFirstRow = 0, kSecondRow = 2;

// On the lobby's play button and the blocker of any popup over it, and between two boosters in a level.
constexpr Vec2 kOnwards{260, 24};

// The window opens at 640 x 960 in the middle of the display.
constexpr int kWindowLeft = 320, kWindowBottom = 1080;

struct Swipe {
    Vec2 from, to;
};

Swipe WinningSwipe(const Drawing& board, int row) {
    const Level level(board);
    return {LevelDriver::ScreenPoint({3, row}), LevelDriver::ScreenPoint({2, row})};
}

// The real program in a window on a virtual display, with its tables from a real server.
class EndToEnd : public testing::Test {
protected:
    EndToEnd() {
        const LevelOptions first{.goals = "N1:3", .moves = 1}, second{.goals = "N1:3", .moves = 1, .number = 2};
        server.Serve("/table_version/.json", {R"({"map": 1000000, "option": 1000000})"});
        server.Serve("/option/.json", {R"({"MAX_LEVEL": 4, "AD_INT_COUNT_ANDROID": 99, "AD_INT_TIME_ANDROID": 9999})"});
        server.Serve("/map/.json", {WriteLevelList({RecordOf(kFirstBoard, first), RecordOf(kSecondBoard, second)})});
        Disk::Replace(folder / "settings.json", fmt::format(R"({{"FirebaseDatabaseURL": "{}"}})", server.Url()));
    }

    Process Launch() const {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("harrowmere");
        return Process({program, "--data-dir", data, "--settings", folder / "settings.json"},
                       {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "no_proxy=127.0.0.1"});
    }

    void Drag(Swipe swipe) const {
        const auto at = [](Vec2 point) {
            return fmt::format("mousemove {} {}", kWindowLeft + int(point.x), kWindowBottom - int(point.y));
        };
        const std::string script = fmt::format("xdotool {} sleep 0.1 mousedown 1 sleep 0.1 {} sleep 0.1 mouseup 1",
                                               at(swipe.from), at(swipe.to));
        ASSERT_TRUE(Process({"sh", "-c", script}, {display}).Wait());
    }

    int Stored(std::string_view key) const {
        const PreferenceValue value = PreferenceDatabase(data / "preferences.db").Read(key);
        return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
    }

    template <class Step>
    static bool RepeatUntil(Step isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 180s;
        while (!isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(200ms);
        return std::chrono::steady_clock::now() < deadline;
    }

    // It cannot see the screen, so it repeats gestures that are harmless wherever they come too early.
    bool PlayUntilFrontier(Swipe swipe, int level) const {
        return RepeatUntil([&] {
            Drag({kOnwards, kOnwards});
            Drag(swipe);
            return Stored("LocalGid") == level;
        });
    }

    TempFolder folder;
    const fs::path data = folder / "data";
    Process xServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"}};
    const std::string display = "DISPLAY=:" + xServer.ReadLine();
    LoopbackServer server;
};

TEST_F(EndToEnd, ALevelWonWithTheMouseIsStillWonAfterAKill) {
    const Swipe first = WinningSwipe(kFirstBoard, kFirstRow), second = WinningSwipe(kSecondBoard, kSecondRow);

    Process game = Launch();
    ASSERT_TRUE(RepeatUntil([&] { return fs::exists(data / "map.txt") && fs::exists(data / "opt.txt"); }));
    ASSERT_TRUE(PlayUntilFrontier(first, 2));
    game.Kill();

    const Process again = Launch();
    EXPECT_TRUE(PlayUntilFrontier(second, 3)) << "the play button must lead to the second level now";
}

}  // namespace

}  // namespace hm
