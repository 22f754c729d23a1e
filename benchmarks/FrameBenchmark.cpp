/*
 * Measures frames of the running application and the heap allocations made in them. Two benchmarks
 * step the application inside the timed loop, one over a scene of simple components and one over a
 * level at rest, and share a helper that reports the allocations. The third plays greedy turns
 * instead, so a device stamps the start of each frame and a draw callback collects the time since
 * that stamp. The allocation count is one global raised by the replaced operator new, so it covers
 * the whole program and means something only as a difference.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace {
std::int64_t allocations = 0;
}

// Replaced in order to count. Inlined, the pair would look mismatched to the compiler.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would be taken for a failure here, so at least
    // one byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace hm {
namespace {

using Clock = std::chrono::steady_clock;

// Times each frame from its beginning to its last phase, leaving out what the player does between frames.
class TimedDevice : public HeadlessDevice {
public:
    double WaitForFrame(int targetFrameRate) override {
        frameStart_ = Clock::now();
        return HeadlessDevice::WaitForFrame(targetFrameRate);
    }

    // Counts from the latest WaitForFrame, so it has a meaning only once a frame has begun.
    double Microseconds() const {
        return std::chrono::duration<double, std::micro>(Clock::now() - frameStart_).count();
    }

private:
    Clock::time_point frameStart_;
};

// A full board of five colours, with goals that cannot be met; with obstacles, a row of them across it.
void StartLevel(LevelDriver& driver, bool withObstacles) {
    using enum IBlockType;
    driver.Boot();
    driver.Enter(1, [=](MapData& level) {
        level.Reset();
        // A million moves outlast the 300 turns of PlayedTurn, so the level does not end for want
        // of them.
        level.moveCount = 1'000'000;
        level.collectBlocks = {{{"N1", 1'000'000}, {"N2", 1'000'000}}};
        MapBoardData& board = level.listBoardData;
        board.dropBlockProb = {20, 20, 20, 20, 20, 0};
        for (int x = 0; x < kBoardWidth; ++x) board.AddGeneratorDropList({x, kBoardHeight - 1});
        if (!withObstacles) return;
        // A kind's place in the list is its column: the nine kinds take columns 0 to 8 of row 0.
        for (int x = 0; const IBlockType kind : {CandyFactory_1, Crunky_HP3, Crow, Digging_HP3, MagicalCrow,
                                                 ChocolateJail, SpriteDrink_1_HP3, PastryBag, GreenSlime}) {
            board.SetBlock(x++, 0, kind);
        }
    });
    driver.AwaitFirstTurn();
}

void RunFramesCountingAllocations(benchmark::State& state) {
    const std::int64_t before = allocations;
    for (auto _ : state) Application::Current().Step();
    // Taken before the counters are touched, since adding a key to them may allocate too. It is
    // the total over all iterations, not a figure per frame.
    const auto made = double(allocations - before);
    state.counters["allocations"] = made;
}

class Worker : public Component {
public:
    static Routine Idle() {
        while (true) co_await Seconds(1);
    }

private:
    void Update() override { benchmark::DoNotOptimize(++steps_); }

    int steps_ = 0;
};

void BusySceneFrame(benchmark::State& state) {
    HeadlessDevice device;
    Application application(device);
    for (int i = 0; i < 400; ++i) {
        Worker& worker = GameObject::Create().Add<Worker>();
        // All 400 objects update, but only the first 50 also run a routine and an endless tween.
        if (i >= 50) continue;
        worker.StartRoutine(Worker::Idle());
        Tweens::LocalMoveX(worker.gameObject(), 100, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    // Keeps the work of the first frame out of the measurement.
    application.Step();
    RunFramesCountingAllocations(state);
}
BENCHMARK(BusySceneFrame)->Unit(benchmark::kMicrosecond);

// Measured once the hint has come and gone.
void SettledFrame(benchmark::State& state) {
    HeadlessDevice device;
    Application application(device);
    LevelDriver driver(device);
    StartLevel(driver, state.range(0));
    driver.Step(1000);
    RunFramesCountingAllocations(state);
}
BENCHMARK(SettledFrame)->ArgName("obstacles")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PlayedTurn(benchmark::State& state) {
    TimedDevice device;
    Application application(device);
    LevelDriver driver(device);
    StartLevel(driver, state.range(0));
    std::vector<double> frames;
    // Hooked up after the level has started, so the frames of booting and entering are not among
    // the figures.
    application.On(FramePhase::Draw, [&] { frames.push_back(device.Microseconds()); });

    // A fixed seed gives the policy the same random numbers in each run.
    RandomStream random(1);
    for (auto _ : state) {
        if (const auto move = ChooseSwap(Policy::Greedy, random)) driver.Drag(move->from, move->to);
        driver.Settle();
    }
    std::ranges::sort(frames);
    state.counters["frame_median_us"] = frames[frames.size() / 2];
    // Both indices need at least one recorded frame; 1000 frames give 500 and 990.
    state.counters["frame_p99_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(PlayedTurn)->ArgName("obstacles")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
