// libFuzzer's entry. The environment variable FUZZ_TARGET names the target; scripts/fuzz sets it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Targets.h"

namespace {

const hm::fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto targets = hm::fuzz::Targets();
    const auto found = std::ranges::find(targets, std::string_view(name ? name : ""), &hm::fuzz::Target::name);
    if (found != targets.end()) return *found;
    for (const auto& target : targets) std::printf("%s %s\n", target.name.data(), target.corpus.data());
    std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const hm::fuzz::Target& target = ChosenTarget();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
