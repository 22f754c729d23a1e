#pragma once

#include <array>
#include <cstddef>

#include "board/score/ScoreType.h"
#include "frame/MonoSingleton.h"

namespace hm {

// The points of every scoring event.
class ScoreManager : public MonoSingleton<ScoreManager> {
public:
    static constexpr int baseBlockScore = 20;  // For each further chip of a match that makes a special.
    static constexpr std::array<int, static_cast<std::size_t>(ScoreType::Max)> scoreArray = {
        60,   60,                                            // A match, and a chip crushed by a special.
        120,  200,  120, 200,                                // Making a special.
        120,  200,  120, 200,                                // Firing one.
        240,  240,  320, 520, 320, 240, 520, 400, 600, 800,  // Combining two.
        3000, 4000,                                          // A move left over, and a goal piece.
    };

    static constexpr int GetScoreUnit(ScoreType type) {
        return type == ScoreType::None || type == ScoreType::Max ? 0 : scoreArray[static_cast<std::size_t>(type)];
    }
};

}  // namespace hm
