#pragma once

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

namespace hm {

/// The whole part of a number, stopping at the ends of `int`: no stored value or clock may overflow a count.
inline int Saturated(double number) { return int(std::clamp<double>(number, INT_MIN, INT_MAX)); }

inline int SaturatedSum(std::span<const int> numbers) {
    return Saturated(std::accumulate(numbers.begin(), numbers.end(), 0.0));
}

}  // namespace hm
