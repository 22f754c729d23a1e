#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace hm {

class GameObject;

// What must hold whenever a turn has settled: the busy counters are 0, every chip sits in exactly one cell, no cell is
// paused, and the pools have everything else back.
class Invariants {
public:
    // What is wrong, or nothing. Effects play on for a while after their turn, so one counts as lost only when a much
    // later call still finds it out of its pool.
    std::string FindBroken();

private:
    struct Loan {
        Ref<GameObject> object;
        std::uint32_t epoch;
        double firstSeen;
    };

    std::string FindLostEffect();

    std::vector<Loan> loans_;
};

// The level controller's counters and flags, for an error message.
std::string DescribeController();

}  // namespace hm
