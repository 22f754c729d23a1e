/*
 * Describes a grant as a kind of item and an amount; two grants are equal when both match.
 */
#pragma once

namespace hm {

/// What can be granted.
enum class ServerItemIndex {
    None,
    Coin,
    BoosterHammer,
    BoosterHVBomb,
    BoosterRainbow,
    BoosterHBomb,
    BoosterVBomb,
    PreBoosterPlusMove,
    PreBoosterHBomb,
    PreBoosterSimpleBomb,
    BoosterShuffle,
    // Comes last, so it equals the number of kinds, None included.
    Max
};

/// One grant.
struct RewardItemData {
    ServerItemIndex item_index = ServerItemIndex::None;
    int value = 0;

    bool operator==(const RewardItemData&) const = default;
};

}  // namespace hm
