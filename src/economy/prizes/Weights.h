#pragma once

#include <iterator>

#include "platform/scene/Random.h"

/// Tables whose rows have a weight `prob`.
namespace hm::Weights {

template <class Rows>
constexpr int Sum(const Rows& rows) {
    int sum = 0;
    for (const auto& row : rows) sum += row.prob;
    return sum;
}

/// The first row whose running sum exceeds the roll, or -1.
template <class Rows>
constexpr int RowAt(const Rows& rows, int roll) {
    for (int index = 0; const auto& row : rows) {
        roll -= row.prob;
        if (roll < 0) return index;
        ++index;
    }
    return -1;
}

template <class Rows>
int Draw(const Rows& rows) {
    return RowAt(rows, Random::Below(Sum(rows)));
}

}  // namespace hm::Weights
