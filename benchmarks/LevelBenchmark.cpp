#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

// HARROWMERE_WINDOW=WxH gives the window's size in pixels; 640x960 by default.
glm::ivec2 WindowSize() {
    glm::ivec2 size{640, 960};
    const char* given = std::getenv("HARROWMERE_WINDOW");
    if (given && std::sscanf(given, "%dx%d", &size.x, &size.y) == 2 && size.x > 0 && size.y > 0) return size;
    return {640, 960};
}

struct Launch {
    Launch() {
        device.windowSize = WindowSize();
        driver.Boot();
    }

    HeadlessDevice device;
    Application application{device};
    LevelDriver driver{device};
};

int ShippedLevels() {
    const Launch launch;
    return *ServerDataTable::MAX_LEVEL;
}

// Takes a figure of each shipped level in a launch of its own, and reports the median and the worst.
void ReportEachLevel(benchmark::State& state, const std::string& name, double (*measure)(Launch&, int level)) {
    std::vector<std::pair<double, int>> figures;
    for (auto _ : state) {
        for (int level = ShippedLevels(); level > 0; --level) {
            Launch launch;
            figures.emplace_back(measure(launch, level), level);
        }
    }
    std::ranges::sort(figures);
    const glm::ivec2 window = WindowSize();
    state.SetLabel(fmt::format("{}x{} window", window.x, window.y));
    state.counters["median_" + name] = figures[figures.size() / 2].first;
    state.counters["worst_" + name] = figures.back().first;
    state.counters["worst_level"] = figures.back().second;
}

// Processor time from the tap to the built board. The first level of a launch is the dearest: it also fills the pools.
double MillisecondsToStart(Launch& launch, int level) {
    const std::clock_t start = std::clock();
    launch.driver.Enter(level);
    return double(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

// Over every frame of a greedy play, the end bonus included.
double MostDrawCalls(Launch& launch, int level) {
    launch.driver.Enter(level);
    int most = 0;
    launch.application.On(FramePhase::Draw, [&most] { most = std::max(most, CountDrawCalls()); });
    launch.driver.AwaitFirstTurn();
    RandomStream random(1);
    while (!GameMain::main->isGameResult && GameMain::main->moveCount > 0) {
        const auto move = ChooseSwap(Policy::Greedy, random);
        if (!move) break;
        launch.driver.Drag(move->from, move->to);
        launch.driver.Settle();
    }
    return most;
}

void StartShippedLevels(benchmark::State& state) { ReportEachLevel(state, "ms", MillisecondsToStart); }
BENCHMARK(StartShippedLevels)->Iterations(1)->Unit(benchmark::kSecond);

void DrawShippedLevels(benchmark::State& state) { ReportEachLevel(state, "draw_calls", MostDrawCalls); }
BENCHMARK(DrawShippedLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hm
