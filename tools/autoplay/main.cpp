/*
 * Turns the command line into a numbered series of plays and has RunTasks print a line of JSON for
 * each. The exit status is 0 when all went well, 1 when RunTasks reports a failure, and 2 when an
 * exception reaches main. Errors that CLI11 finds while parsing end with its own codes.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "autoplay/Play.h"
#include "autoplay/Workers.h"

namespace hm {
namespace {

constexpr int kUsageError = 2;
constexpr int kMaxJobs = 256;

struct Arguments {
    std::string levels;
    int seeds = 1;
    std::string levelList;
    std::string policy = "greedy";
    std::optional<std::string> moves;
    int jobs = 1;
};

// The options write straight into `arguments`, which must therefore outlive the parsing.
void Describe(CLI::App& app, Arguments& arguments) {
    app.add_option("--levels", arguments.levels, "A level, or a range A-B")->required();
    app.add_option("--seeds", arguments.seeds, "Plays of each level, with the seeds 1 to N")
        ->check(CLI::PositiveNumber);
    app.add_option("--level-list", arguments.levelList, "A JSON array of level records, in place of the shipped list")
        ->check(CLI::ExistingFile);
    app.add_option("--policy", arguments.policy, "How swaps are chosen")->check(CLI::IsMember({"greedy", "random"}));
    app.add_option("--moves", arguments.moves,
                   "Plays just these swaps: \"x,y>x,y ...\", from the bottom left cell 0,0");
    app.add_option("--jobs", arguments.jobs, "Plays at a time")->check(CLI::Range(1, kMaxJobs));
}

std::pair<int, int> ParseLevels(const std::string& text) {
    std::istringstream in(text);
    int first = 0;
    // Set beforehand so that a lone number passes the check below: "7" ends the stream at once and
    // gives 7 to 7. "3-9" reads both numbers, while "3-9x" stops short of the end and is refused.
    char dash = '-';
    in >> first;
    int last = first;
    if (!in.eof()) in >> dash >> last;
    if (!in || !in.eof() || dash != '-' || first < 1 || last < first) {
        throw std::invalid_argument("--levels takes a level or a range such as 1-20");
    }
    return {first, last};
}

std::vector<PacketGameLevelData> ReadRecords(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    auto records = ReadLevelList(text.str());
    if (!records) throw std::invalid_argument(path + " is not a JSON array of level records");
    return std::move(*records);
}

bool Run(const Arguments& arguments) {
    const std::pair<int, int> levels = ParseLevels(arguments.levels);
    PlayOptions options{.policy = arguments.policy == "random" ? Policy::Random : Policy::Greedy};
    // Declared out here so that the records live until the last play is over.
    std::vector<PacketGameLevelData> records;
    if (!arguments.levelList.empty()) options.levelList = records = ReadRecords(arguments.levelList);
    if (arguments.moves) options.moves = ParseMoves(*arguments.moves);
    // Tells moves that could not be parsed from moves that were not given.
    if (arguments.moves && !options.moves) throw std::invalid_argument("--moves takes neighbours such as \"3,4>4,4\"");

    // Widened before the multiplication, so that many levels times many seeds do not overflow an
    // int.
    const std::int64_t plays = std::int64_t{levels.second - levels.first + 1} * arguments.seeds;
    return RunTasks(plays, arguments.jobs, [&](std::int64_t index, bool& ok) {
        // All seeds of one level come before the next level. For levels 3-5 with 4 seeds, index 6
        // is level 4 with seed 3.
        options.level = levels.first + int(index / arguments.seeds);
        options.seed = std::uint64_t(index % arguments.seeds + 1);
        const PlayResult result = Play(options);
        if (!result.reason.empty())
            fmt::print(stderr, "level {} seed {}: {}\n", result.level, result.seed, result.reason);
        // Only a stuck play counts as a failure; one that ends otherwise passes, even if it gives
        // a reason.
        ok &= result.outcome != Outcome::Stuck;
        return result.ToJson();
    });
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) try {
    CLI::App app("Plays levels without a window, and prints one line of JSON for each play.");
    hm::Arguments arguments;
    hm::Describe(app, arguments);
    CLI11_PARSE(app, argc, argv);
    return hm::Run(arguments) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return hm::kUsageError;
}
