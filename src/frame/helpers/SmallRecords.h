#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

/// Places of level balls, as x and y in turn.
struct LevelBallJSON {
    LevelBallJSON(std::size_t normalCount, std::size_t bonusCount) : normal(2 * normalCount), bonus(2 * bonusCount) {}

    std::vector<int> normal;
    std::vector<int> bonus;
};

/// At which levels the player is asked what they thought of the level.
struct RealTimeOptionData {
    bool IsEnableUserLevelRating = false;
    std::vector<int> ListRatingLevel;
    std::vector<int> listUserRatedLevel;

    /// True once for each listed level.
    bool AskLevelRating(int level) {
        const bool ask = IsEnableUserLevelRating && std::ranges::count(ListRatingLevel, level) > 0 &&
                         std::ranges::count(listUserRatedLevel, level) == 0;
        if (ask) listUserRatedLevel.push_back(level);
        return ask;
    }
};

/// The components of a `Vec2` operand are cut towards zero.
struct IntVector2 {
    int x = 0;
    int y = 0;

    IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
    IntVector2 operator-(IntVector2 other) const { return {x - other.x, y - other.y}; }
    IntVector2 operator+(Vec2 other) const { return {x + int(other.x), y + int(other.y)}; }
    IntVector2 operator-(Vec2 other) const { return *this + -other; }
    IntVector2 operator*(int factor) const { return {x * factor, y * factor}; }
    bool operator==(const IntVector2&) const = default;
};

// Tags by which a type tells tools how it is to be treated.
struct Attribute {};
struct ProxyEventAttribute : Attribute {};
struct XORDecryptAttribute : Attribute {};
struct XOREncryptAttribute : Attribute {};
struct NoCopyAttribute : Attribute {};
struct ExposePropertyAttribute : Attribute {};

}  // namespace hm
