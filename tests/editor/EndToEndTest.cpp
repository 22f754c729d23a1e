#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "economy/profile/PlayerDataManager.h"
#include "editor/Editor.h"
#include "frame/SceneControlManager.h"
#include "platform/net/EmbeddedDatabase.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/Disk.h"
#include "platform/storage/PreferenceDatabase.h"
#include "support/Level.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kDatabaseFile = "database-tables.json";

// `done` may act as well as look, as long as acting too early or once too often does no harm.
void Await(std::string_view what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(fmt::format("No sign of {}", what));
        std::this_thread::sleep_for(300ms);
    }
}

// An X server of its own, with a mouse and a frame buffer that can be read. Pixels count from its upper left corner.
class Desktop {
public:
    Process Launch(const char* program, const std::string& dataFolder) const {
        const fs::path path = fs::read_symlink("/proc/self/exe").replace_filename(program);
        return Process({path, "--language", "en", "--data-dir", dataFolder},
                       {display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    }

    // Empty while there is no window.
    Rect Window() const {
        const Process tool(
            {"xdotool", "search", "--onlyvisible", "--name", "Harrowmere", "getwindowgeometry", "--shell"}, {display_});
        tool.ReadLine();  // the window's id
        Rect window;
        for (float* field : {&window.x, &window.y, &window.width, &window.height}) {
            if (std::sscanf(tool.ReadLine().c_str(), "%*[A-Z]=%f", field) != 1) return {};
        }
        return window;
    }

    void Drag(glm::ivec2 from, glm::ivec2 to) const {
        const std::string script =
            fmt::format("xdotool mousemove {} {} mousedown 1 mousemove {} {} mouseup 1", from.x, from.y, to.x, to.y);
        if (!Process({"sh", "-c", script}, {display_}).Wait()) throw std::runtime_error("Failed: " + script);
    }

    // The frame buffer is an X window dump: a header of big-endian fields, a colour map, and rows of BGRX pixels.
    bool Shows(const Pixels& picture, glm::ivec2 corner) const {
        constexpr double kTolerance = 1;  // of 255, on average
        constexpr std::size_t kHeaderSize = 0, kBytesPerRow = 12, kColourCount = 19, kBytesPerColour = 12;
        const std::string dump = Disk::Read(folder_ / "Xvfb_screen0");
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(dump.at(at)); };
        const auto field = [&](std::size_t i) { return std::size_t(byte(4 * i + 2) << 8 | byte(4 * i + 3)); };

        double difference = 0;
        for (int y = 0; y < picture.height; ++y) {
            const std::size_t row = field(kHeaderSize) + field(kColourCount) * kBytesPerColour +
                                    std::size_t(corner.y + y) * field(kBytesPerRow);
            for (int x = 0; x < picture.width; ++x) {
                difference += std::abs(byte(row + std::size_t(corner.x + x) * 4 + 1) - picture.At(x, y).g);
            }
        }
        return difference / double(picture.data.size()) < kTolerance;
    }

private:
    TempFolder folder_;
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x960x24", "-fbdir", folder_.path, "-nocursor",
                     "-nolisten", "tcp", "-noreset"}};
    const std::string display_ = "DISPLAY=:" + server_.ReadLine();
};

// The editor's program in a window, beside a headless twin that does the same. The twin says where things are, and what
// the window must come to show. Nothing here goes by the clock: whatever may come too early is repeated.
class Designer {
public:
    Designer(const std::string& dataFolder, const Editor::Levels& levels)
        : program_(desktop_.Launch("harrowmere-editor", dataFolder)) {
        Await("the editor's window", [this] { return !(window_ = desktop_.Window()).IsEmpty(); });
        twin_.emplace(levels, window_.Size());
        PressUntilShown("@Drop");
    }

    void Press(std::string_view paths) {
        for (const std::string& path : Editor::Paths(paths)) {
            ClickAt(PlaceOf(path));
            Click(twin_->app, path);
        }
    }

    void PressUntilShown(std::string_view path) {
        const Vec2 place = PlaceOf(Editor::Paths(path).at(0));
        twin_->Press(path);
        const Pixels expected = TwinAtRest();
        Await(path, [&] {
            ClickAt(place);
            return desktop_.Shows(expected, window_.Min());
        });
    }

    // A swipe that comes too late lands on the editor's board, so the selected key must be one that changes nothing.
    void TestPlay(BoardPosition from, BoardPosition to) {
        Press("Play");
        LevelDriver driver(twin_->app.device);
        driver.RunUntil([] { return GameMain::main && !SceneControlManager::Instance().IsLoadingScene; }, "the game");
        driver.AwaitFirstTurn();
        const Vec2 start = PlaceOf(LevelDriver::ScreenPoint(from)), end = PlaceOf(LevelDriver::ScreenPoint(to));
        driver.Drag(from, to);
        driver.RunUntil([] { return !GameMain::main && !SceneControlManager::Instance().IsLoadingScene; },
                        "the editor");
        twin_->app.device.windowSize = window_.Size();
        twin_->Settle();

        const auto isUpright = [](const Rect& window) { return window.width < window.height; };
        Await("the test play", [&] { return isUpright(desktop_.Window()); });
        Await("the way back", [&] {
            const Rect now = desktop_.Window();
            if (isUpright(now)) desktop_.Drag(now.Min() + now.Size() * start, now.Min() + now.Size() * end);
            return now.Size() == window_.Size();
        });
    }

    // A click beside the question would dismiss it, so the answer waits until it has arrived.
    void SaveUntil(const std::function<bool()>& isStored) {
        Press("Save");
        const Pixels question = TwinAtRest();
        Await("the question", [&] { return desktop_.Shows(question, window_.Min()); });
        Await("the stored level", [&] {
            ClickAt(PlaceOf("Yes"));
            return isStored();
        });
    }

private:
    // A place runs from (0, 0) at the window's upper left to (1, 1).
    static Vec2 PlaceOf(const std::string& path) { return PlaceOf(ClickPoint(RequireWidget(path))); }
    static Vec2 PlaceOf(Vec2 screenPoint) {
        const Rect viewport = Screen::Viewport();
        const Vec2 share =
            (viewport.Min() + screenPoint / Screen::Size() * viewport.Size()) / Vec2(Screen::Resolution());
        return {share.x, 1 - share.y};
    }

    Pixels TwinAtRest() {
        twin_->Settle();
        return TakeScreenshot();
    }

    void ClickAt(Vec2 place) const {
        const Vec2 pixel = window_.Min() + window_.Size() * place;
        desktop_.Drag(pixel, pixel);
    }

    Desktop desktop_;
    Process program_;
    Rect window_;
    std::optional<Editor> twin_;
};

std::string DatabaseHolding(const Editor::Levels& levels) {
    TestApp app;
    EmbeddedDatabase::Answer({.method = "PUT", .url = "embedded://tables/map.json", .body = WriteLevelList(levels)});
    return app.device.storage.files.at(kDatabaseFile);
}

TEST(EditorEndToEnd, ALevelPaintedWithTheMouseIsTestPlayedSavedAndWonInTheGame) {
    // The one swap wins the level only once it has the crunky and the goal.
    const Drawing board{"N4 N5 N6", "0", "N3", "N1 N1 N2 N1"};
    const BoardPosition from(3, 0), to(2, 0);
    const Editor::Levels levels{RecordOf(board, {.moves = 2})};
    const TempFolder data;
    const std::string untouched = DatabaseHolding(levels);
    Disk::Replace(data / kDatabaseFile, untouched);
    PreferenceDatabase(data / "preferences.db").Commit({{"LevelTutorial_1", 1}});

    PacketGameLevelData painted;
    {
        Designer designer(data.path, levels);
        designer.Press("@Obstacle O2.1 1x0 @Collect Goal_0 GoalCodes/O2.1 Count_0");
        designer.Press("@Direction Rail 3x0 3x1 3x1 3x2 3x2 3x0 G 0x3 Eraser");
        painted = PacketGameLevelData(*MapData::main);
        designer.TestPlay(from, to);
        designer.PressUntilShown("@Drop");
        designer.SaveUntil([&] { return Disk::Read(data / kDatabaseFile) != untouched; });
    }

    TestApp game(
        [&](HeadlessDevice& device) { device.storage.files[kDatabaseFile] = Disk::Read(data / kDatabaseFile); });
    LevelDriver player(game.device);
    player.Boot();
    ASSERT_EQ(MapData::dicServerGameData->at(1), painted);
    player.Enter(1);
    player.AwaitFirstTurn();
    EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::Crunky], 1);
    player.Drag(from, to);
    player.RunUntil([] { return PlayerDataManager::Instance().CurrentLevelNo == 2; }, "the win", 60);
}

}  // namespace
}  // namespace hm
