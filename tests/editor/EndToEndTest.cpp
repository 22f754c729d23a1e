#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "autoplay/LevelDriver.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "editor/Editor.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "play/GameMain.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void Await(std::string_view what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        std::this_thread::sleep_for(100ms);
    }
}

// A shell command that runs for as long as this object lives.
class Background {
public:
    explicit Background(const std::string& command) {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("Cannot start " + command);
        }
    }
    Background(const Background&) = delete;
    ~Background() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_ = 0;
};

// An X server of its own, with a mouse and a frame buffer that can be read.
class Desktop {
public:
    explicit Desktop(const fs::path& folder)
        : folder_(folder),
          server_(fmt::format(
              "Xvfb -displayfd 1 -nocursor -noreset -screen 0 1280x960x24 -fbdir '{0}' >'{0}/display' 2>/dev/null",
              folder.string())) {
        Await("Xvfb", [this] { return ReadFile(folder_ / "display").ends_with('\n'); });
        environment_ = fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                                   std::stoi(ReadFile(folder_ / "display")));
    }

    std::string Program(std::string_view name) const {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / name;
        return fmt::format("{} '{}' --language en --data-dir '{}'", environment_, program.string(),
                           (folder_ / "data").string());
    }

    // From the desktop's upper left corner; empty while there is no window.
    Rect Window() const {
        Rect window;
        const std::string answer = Tool("search --onlyvisible --name Harrowmere getwindowgeometry --shell");
        std::sscanf(answer.c_str(), "WINDOW=%*d X=%f Y=%f WIDTH=%f HEIGHT=%f", &window.x, &window.y, &window.width,
                    &window.height);
        return window;
    }

    // `place` runs from (0, 0) at the window's upper left to (1, 1).
    void Click(Vec2 place) const {
        const Rect window = Window();
        const glm::ivec2 pixel = window.Min() + window.Size() * place;
        Tool(fmt::format("mousemove {} {} click 1", pixel.x, pixel.y));
    }

    bool Shows(const Pixels& picture) const {
        constexpr double kTolerance = 1;  // of 255, on average
        const Rect window = Window();
        if (window.Size() != Vec2(picture.width, picture.height)) return false;

        const std::string dump = ReadFile(folder_ / "Xvfb_screen0");
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(dump.at(at)); };
        const auto field = [&](std::size_t index) {
            return std::size_t(byte(4 * index + 2) << 8 | byte(4 * index + 3));
        };
        const std::size_t pixels = field(0) + 12 * field(19), stride = field(12);
        double difference = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::size_t at =
                    pixels + std::size_t(window.y + float(y)) * stride + std::size_t(window.x + float(x)) * 4;
                difference += std::abs(byte(at + 1) - picture.At(x, y).g);
            }
        }
        return difference / double(picture.data.size()) < kTolerance;
    }

private:
    std::string Tool(const std::string& arguments) const {
        const fs::path answer = folder_ / "answer";
        const bool worked =
            std::system(fmt::format("{} xdotool {} >'{}' 2>&1", environment_, arguments, answer.string()).c_str()) == 0;
        return worked ? ReadFile(answer) : "";
    }

    fs::path folder_;
    Background server_;
    std::string environment_;
};

// The editor's program in a window, beside a headless twin that does the same. The twin says where the widgets are,
// and what the window must come to show.
class Designer {
public:
    explicit Designer(const Desktop& desktop) : desktop_(desktop), program_(desktop.Program("harrowmere-editor")) {
        Await("the editor's window", [this] { return !desktop_.Window().IsEmpty(); });
        size_ = desktop_.Window().Size();
        twin_.emplace(size_);
        CatchUp("the loaded level");
    }

    void Press(std::string_view paths) {
        std::istringstream words{std::string(paths)};
        for (std::string path; words >> path;) {
            std::ranges::replace(path, '_', ' ');
            desktop_.Click(PlaceOf(path));
            Click(twin_->app, path);
        }
    }

    void CatchUp(std::string_view what) {
        twin_->Settle();
        const Pixels expected = TakeScreenshot();
        Await(what, [&] { return desktop_.Shows(expected); });
    }

    // The boards are dealt by chance, so nothing shows when the game is ready: the way out is tried until it works.
    void TestPlayAndQuit() {
        Press("Play");
        LevelDriver driver(twin_->app.device);
        driver.RunUntil([] { return GameMain::main && !SceneControlManager::Instance().IsLoadingScene; }, "the game");
        driver.AwaitFirstTurn();
        const Vec2 settings = PlaceOf("Settings");
        Click(twin_->app, "Settings");
        twin_->Settle();
        const Vec2 quit = PlaceOf("Quit");
        Click(twin_->app, "Quit");
        twin_->app.Run(2);
        twin_->app.device.windowSize = size_;

        const auto isPlaying = [this] { return desktop_.Window().width < desktop_.Window().height; };
        Await("the test play", isPlaying);
        Await("the way back", [&] {
            desktop_.Click(settings);
            std::this_thread::sleep_for(1500ms);
            if (isPlaying()) desktop_.Click(quit);
            std::this_thread::sleep_for(1s);
            return !isPlaying();
        });
        CatchUp("the editor after the test play");
        std::this_thread::sleep_for(1s);  // input is off until the last of the fade
    }

private:
    Vec2 PlaceOf(const std::string& path) const {
        const Rect viewport = Screen::Viewport();
        const Vec2 pixel =
            viewport.Min() + ScreenCenter(*Ref<GameObject>(FindWidget(path))) / Screen::Size() * viewport.Size();
        const Vec2 share = pixel / Vec2(Screen::Resolution());
        return {share.x, 1 - share.y};
    }

    const Desktop& desktop_;
    Background program_;
    glm::ivec2 size_{0};
    std::optional<Editor> twin_;
};

TEST(EditorEndToEnd, ALevelPaintedWithTheMouseIsTestPlayedSavedAndPlayedInTheGame) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("harrowmere-editor-{}", getpid());
    const fs::path database = folder / "data" / "database-tables.json";
    fs::create_directories(folder);
    PacketGameLevelData painted;
    {
        const Desktop desktop(folder);
        Designer designer(desktop);
        designer.Press(
            "Tabs/Obstacle O2.2 3x3 3x5 Tabs/Direction Rail 4x3 4x4 4x4 4x5 4x5 4x3 G 5x4 "
            "Tabs/Collect Goal_3 GoalCodes/O2.1 Count_3");
        designer.CatchUp("the painted level");
        painted = PacketGameLevelData(*MapData::main);
        designer.TestPlayAndQuit();
        designer.Press("Save");
        designer.CatchUp("the question");
        designer.Press("Yes");
        Await("the stored level", [&] { return fs::exists(database); });
    }

    TestApp game([&](HeadlessDevice& device) { device.storage.files[database.filename()] = ReadFile(database); });
    fs::remove_all(folder);
    SceneLobby::firstLobby = false;  // no daily wheel
    LevelDriver player(game.device);
    player.Boot();
    ASSERT_EQ(MapData::dicServerGameData->at(1), painted);
    player.Enter(1);
    player.AwaitFirstTurn();
    EXPECT_EQ(BoardManager::main->GetSlot(3, 3)->GetBlock()->blockType, IBlockType::Crunky_HP2);
    EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::Crunky], 2);
}

}  // namespace
}  // namespace hm
