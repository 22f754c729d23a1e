#pragma once

#include <optional>

#include "level/BoardPosition.h"

namespace hm {

class RandomStream;

struct SwapMove {
    BoardPosition from, to;
};

enum class Policy {
    Greedy,  // looks one swap ahead and prefers goals and specials; it foresees no cascade
    Random,
};

// One of the swaps that the resting board allows, if it allows any.
std::optional<SwapMove> ChooseSwap(Policy policy, RandomStream& random);

}  // namespace hm
