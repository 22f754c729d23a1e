/*
 * Plays one random level for each of a run of seeds, shared out by RunTasks. The exit status is 1
 * when a play gets stuck, a worker fails or an exception reaches main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "autoplay/RandomLevel.h"
#include "autoplay/Workers.h"

int main(int argc, char** argv) try {
    CLI::App app(
        "Plays random boards of every obstacle, and prints one line of JSON for each. Fails when one is stuck.");
    std::uint64_t first = 1;
    int plays = 5000;
    int jobs = 1;
    app.add_option("--first", first, "The seed of the first board")->capture_default_str();
    app.add_option("--plays", plays, "How many boards")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--jobs", jobs, "Plays at a time")->check(CLI::Range(1, 256));
    CLI11_PARSE(app, argc, argv);

    const bool allSound = hm::RunTasks(plays, jobs, [first](std::int64_t index, bool& ok) {
        // Seeds follow on from `first`, so one board of a long run can be played alone: the 812th
        // of a default run comes back with --first 812 --plays 1.
        const hm::PlayResult result = hm::PlayRandomLevel(first + std::uint64_t(index));
        if (!result.reason.empty()) fmt::print(stderr, "seed {}: {}\n", result.seed, result.reason);
        ok &= result.outcome != hm::Outcome::Stuck;
        return result.ToJson();
    });
    return allSound ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return 1;
}
