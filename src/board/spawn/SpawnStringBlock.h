#pragma once

#include <string_view>

namespace hm {

class GameObject;

// clang-format off
enum class SpawnStringBlockType {
    SimpleBlockRed, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen, SimpleBlockBlue, SimpleBlockPurple,
    BombRed, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
    HBombRed, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple,
    VBombRed, VBombOrange, VBombYellow, VBombGreen, VBombBlue, VBombPurple,
    RainbowBomb, RainbowBombUse, SmallCandy,
    BringDownObjectHat, BringDownObjectBag, BringDownObjectShoes,
    SimpleSimpleMixEffect, HVBombMixEffect, SimpleHBombMixEffect, SimpleVBombMixEffect, RainbowChipMixEffect,
    RainbowRainbowMixEffect, RainbowSimpleMixEffect, RainbowHBombMixEffect, RainbowVBombMixEffect,
    LargeCandyMixEffect, SmallCandyMixEffect, SmallCandyHVBombMixEffect, SmallCandySimpleBombMixEffect,
    SmallCandyRainbowBombMixEffect, CandyAfterMixEffectBomb, CandyAfterMixEffectHVBomb,
    PlusMoveChipRed, PlusMoveChipOrange, PlusMoveChipYellow, PlusMoveChipGreen, PlusMoveChipBlue, PlusMoveChipPurple,
    BombMakeRed, BombMakeOrange, BombMakeYellow, BombMakeGreen, BombMakeBlue, BombMakePurple,
    HBombMakeRed, HBombMakeOrange, HBombMakeYellow, HBombMakeGreen, HBombMakeBlue, HBombMakePurple,
    VBombMakeRed, VBombMakeOrange, VBombMakeYellow, VBombMakeGreen, VBombMakeBlue, VBombMakePurple,
    SmallCandyMake, RainbowBombMake, LargeCandyMake, RainbowRainbowMixMake, SmallCandyRolling, LargeCandyRolling,
    CandyBombRed, CandyBombOrange, CandyBombYellow, CandyBombGreen, CandyBombBlue, CandyBombPurple,
    OreoCracker, NumberChocolate,
    Max,
};
// clang-format on

// The member so many places further on: the families run by colour, by side or by level.
constexpr SpawnStringBlockType operator+(SpawnStringBlockType first, int steps) {
    return static_cast<SpawnStringBlockType>(static_cast<int>(first) + steps);
}

// The templates of the "Blocks" pool: chips, specials and combination effects.
class SpawnStringBlock {
public:
    using Type = SpawnStringBlockType;

    // Empty for a kind without a template.
    static std::string_view Get(Type type);
    // Names a template for a kind that ships without one, for the rest of the launch.
    static void Supply(Type type, std::string_view name);

    // All answer null when there is no template.
    static GameObject* GetSpawnBlockObject(Type type);
    static GameObject* GetSpawnBlockObjectSimpleChip(int color) {
        return GetSpawnBlockObject(Type::SimpleBlockRed + color);
    }
    static GameObject* GetSpawnBlockObjectSimpleBomb(int color) { return GetSpawnBlockObject(Type::BombRed + color); }
    static GameObject* GetSpawnBlockObjectHBomb(int color) { return GetSpawnBlockObject(Type::HBombRed + color); }
    static GameObject* GetSpawnBlockObjectVBomb(int color) { return GetSpawnBlockObject(Type::VBombRed + color); }
    static GameObject* GetSpawnBlockObjectPlusMoveChip(int color) {
        return GetSpawnBlockObject(Type::PlusMoveChipRed + color);
    }
    static GameObject* GetSpawnBlockObjectBombMake(int color) { return GetSpawnBlockObject(Type::BombMakeRed + color); }
    static GameObject* GetSpawnBlockObjectHBombMake(int color) {
        return GetSpawnBlockObject(Type::HBombMakeRed + color);
    }
    static GameObject* GetSpawnBlockObjectVBombMake(int color) {
        return GetSpawnBlockObject(Type::VBombMakeRed + color);
    }
    static GameObject* GetSpawnBlockObjectBringDown(int kind) {
        return GetSpawnBlockObject(Type::BringDownObjectHat + kind);
    }
};

}  // namespace hm
