#pragma once

namespace hm {

// The values below Max index the player's stored booster counts.
enum class BoosterType { Hammer, HVBomb, Rainbow, PrePlusMove, PreHBomb, PreSimpleBomb, Max, Move5, Move1, NONE };

inline constexpr int kBoosterTypeCount = static_cast<int>(BoosterType::Max);

}  // namespace hm
