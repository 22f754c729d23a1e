#pragma once

#include <cstdlib>

namespace hm {

/// Every attack runs as this many tests, each with a seed of its own, so that they spread over the cores.
inline constexpr int kAttackShards = 8;

/// The size of one shard: that of the long form when the environment has LONG_ATTACKS.
inline int AttackSize(int shortForm, int longForm) {
    return ((std::getenv("LONG_ATTACKS") ? longForm : shortForm) + kAttackShards - 1) / kAttackShards;
}

}  // namespace hm
