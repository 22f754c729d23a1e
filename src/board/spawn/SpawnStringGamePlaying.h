#pragma once

#include <string_view>

namespace hm {

class GameObject;

// clang-format off
enum class SpawnStringGamePlayingType {
    MovableBoardEffect, BossCursorAppear, BossCursor, BossAttack,
    CrowMove, CrowBeAttacked, CrowRemove,
    MagicalCrowMove, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack, MagicalCrowAttackedBlock,
    EffectDiggingCollect, EffectDiggingCollectTreasureG1, EffectDiggingCollectTreasureG2,
    EffectDiggingCollectTreasureG3,
    PocketCollect,
    Max,
};
// clang-format on

// The member so many places further on: the families run by colour, by side or by level.
constexpr SpawnStringGamePlayingType operator+(SpawnStringGamePlayingType first, int steps) {
    return static_cast<SpawnStringGamePlayingType>(static_cast<int>(first) + steps);
}

// The templates of the "GamePlaying" pool: the effects of obstacles.
class SpawnStringGamePlaying {
public:
    using Type = SpawnStringGamePlayingType;

    static std::string_view Get(Type type);
    // Null when the pool has no such template.
    static GameObject* GetSpawnObject(Type type);
};

}  // namespace hm
