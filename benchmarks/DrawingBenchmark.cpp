/*
 * Times two pieces of drawing work on a headless device: gathering a crowded scene into batches,
 * and laying out a text that keeps changing. The first benchmark builds its board and steps the
 * application once before the timed loop, which then repeats only the gathering, into one reused
 * list. After the loop it reports the batches and quads left by the last pass, and marks the run
 * as failed on a logged message or too many batches.
 */
#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/text/TextLayout.h"
#include "platform/scene/Application.h"

namespace hm {
namespace {

constexpr int kSide = 9;
constexpr float kCellSize = 68;
constexpr int kBursts = 10, kParticlesPerBurst = 30;
constexpr int kMostDrawCalls = 5;

// Counts row by row and centres the board on the origin: index 0 gives (0 - 4) * 68 = -272 on both
// axes, and index 40, the middle cell, gives 0.
Vec2 CellPosition(int index) { return (Vec2(index % kSide, index / kSide) - float(kSide / 2)) * kCellSize; }

void BuildBusyBoard() {
    constexpr std::array kCandies{"CandyRed", "CandyOrange", "CandyYellow", "CandyGreen", "CandyBlue", "CandyPurple"};
    GameObject::Create().Add<Camera>();
    for (int i = 0; i < kSide * kSide; ++i) {
        GameObject& cell = GameObject::Create();
        cell.transform().SetPosition(CellPosition(i));
        // The side is odd, so the parity of the index flips from row to row as well, and the two
        // backgrounds form a chequerboard: cells 0 and 9 differ.
        cell.Add<SpriteRenderer>(i % 2 ? "SlotBackground0" : "SlotBackground1");
        cell.AddChild("Chip").Add<SpriteRenderer>(kCandies[std::size_t(i) % kCandies.size()], 1);
    }
    for (int i = 0; i < kBursts; ++i) {
        const Emitter burst{.sprites = {"FxShard", "FxStar", "FxGlow"},
                            .blend = i % 2 ? Blend::Additive : Blend::Normal,
                            .burst = kParticlesPerBurst,
                            .speed = {50, 200},
                            .drag = 2,
                            .gravity = 400,
                            .spin = {-200, 200}};
        // The step of 7 spreads the bursts; the last one is at index 63, still inside the 81
        // cells.
        GameObject::Create().Add<ParticleSystem>(burst, 2).transform().SetPosition(CellPosition(i * 7));
    }
}

// 81 cells, 81 chips and 300 particles, from the scene to the batches.
void GatherBusyBoard(benchmark::State& state) {
    HeadlessDevice device;
    Application application(device);
    BuildBusyBoard();
    application.Step();

    SceneGatherer gatherer;
    DrawList list;
    for (auto _ : state) gatherer.Gather(list);

    state.counters["draw_calls"] = double(list.Batches().size());
    // Four points make a quad.
    for (const DrawList::Batch& batch : list.Batches()) state.counters["quads"] += double(batch.points.size() / 4);
    if (!device.log.empty()) state.SkipWithError(device.log.front().message.c_str());
    if (list.Batches().size() > kMostDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK(GatherBusyBoard)->Unit(benchmark::kMicrosecond);

// A score that shows a new number in every frame.
void LayOutChangingText(benchmark::State& state) {
    TextLayout layout;
    layout.SetStyle({.font = Font::Heading, .outline = 3});
    int score = 0;
    for (auto _ : state) {
        layout.SetText(std::to_string(score += 20));
        benchmark::DoNotOptimize(layout.Quads(1).data());
    }
}
BENCHMARK(LayOutChangingText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
