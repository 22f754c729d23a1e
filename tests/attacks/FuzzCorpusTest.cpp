/*
 * Runs each fuzz target on the files of its corpus folder, first as they stand and then mutated,
 * and fails when one throws. The parameter is an index into Targets(), so each target is a test of
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Targets.h"
#include "platform/scene/Random.h"
#include "platform/storage/Disk.h"

namespace hm::fuzz {
namespace {

// Overwrites a stretch with another stretch of the same input, and then one byte with any byte.
std::string Mutated(std::string input, RandomStream& random) {
    const auto place = [&] { return std::size_t(random.Below(int(input.size()))); };
    const std::string stretch = input.substr(place(), std::size_t(random.Range(1, 9)));
    // A length of 0 overwrites nothing and so inserts the stretch. Both substr and replace stop at
    // the end of the input.
    input.replace(place(), std::size_t(random.Below(6)), stretch);
    if (random.Below(2)) input[place()] = char(random.Next());
    return input;
}

struct FuzzCorpus : testing::TestWithParam<std::size_t> {
    ~FuzzCorpus() override { EndRun(); }
};

TEST_P(FuzzCorpus, AndMutationsOfItAreHarmless) {
    const Target& target = Targets()[GetParam()];
    const int mutations = target.name == "level-play" ? 5 : 200;
    const std::filesystem::directory_iterator folder(std::filesystem::path(FUZZ_CORPUS) / target.corpus);
    // The set sorts the paths, as a directory iterator promises no order and all files draw their
    // mutations from one stream.
    const std::set<std::filesystem::path> files(begin(folder), end(folder));
    ASSERT_FALSE(files.empty());

    RandomStream random;
    for (const auto& file : files) {
        const std::string seed = Disk::Read(file);
        // Round 0 runs the seed itself, so 200 mutations make 201 runs.
        for (int i = 0; i <= mutations; ++i) {
            const std::string input = i == 0 ? seed : Mutated(seed, random);
            ASSERT_NO_THROW(target.run(input)) << target.name << ": " << testing::PrintToString(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::Range<std::size_t>(0, Targets().size()));

}  // namespace
}  // namespace hm::fuzz
