// libFuzzer's entry. The environment variable FUZZ_TARGET names the target; scripts/fuzz sets it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Targets.h"

namespace {

const hm::fuzz::Target* chosen = nullptr;

}  // namespace

// Without a target's name it lists the targets, their corpora, and whether they play or only read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const auto& target : hm::fuzz::Targets()) {
        if (!name)
            std::printf("%s %s %s\n", target.name.data(), target.corpus.data(), target.plays ? "plays" : "reads");
        if (name && target.name == name) chosen = &target;
    }
    if (!chosen) std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    // Registered after the first input, so that it runs before the statics that the input has brought to life go.
    [[maybe_unused]] static const int registered = std::atexit(hm::fuzz::EndRun);
    return 0;
}
