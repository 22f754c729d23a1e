#pragma once

#include <span>
#include <string_view>

namespace hm::fuzz {

/// One reader of bytes that come from outside. It returns for any input, and throws only when it has found a fault.
struct Target {
    std::string_view name;
    std::string_view corpus;  ///< The folder of its seeds and of every input that ever found a fault.
    void (*run)(std::string_view input);
    bool plays = false;  ///< Runs a level for each input, so its inputs are worth sharing among cores.
};

std::span<const Target> Targets();

/// Ends the application that a target keeps from one input to the next.
void EndRun();

}  // namespace hm::fuzz
