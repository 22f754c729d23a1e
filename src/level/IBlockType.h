/*
 * Numbers the kinds of block and sorts them into families by range. Values run on from None at 0
 * without gaps, so a family can be tested by its two ends and walked with the operators. Moving or
 * inserting an enumerator shifts the values after it, and one placed inside a range joins that
 * family.
 */
#pragma once

namespace hm {

// The kind of block that stands in a cell. The members of a family are consecutive, and level records rely on that.
enum class IBlockType {
    None,
    ChocolateJail,
    FruitsBox,
    CandyFactory_1,
    CandyFactory_2,
    CandyFactory_3,
    CandyFactory_4,
    CandyFactory_5,
    CandyFactory_6,
    Crunky_HP1,
    Crunky_HP2,
    Crunky_HP3,
    Mouse,
    MouseBlockEnd,
    Weed,
    RescueFriend,
    Crow,
    MagicalCrow,
    PastryBag,
    Ribbon,
    DiggingBlock,
    // The HP number varies fastest in the digging kinds: Digging_HP1 + 4 is Digging_HP2_Collect.
    Digging_HP1,
    Digging_HP2,
    Digging_HP3,
    Digging_HP1_Collect,
    Digging_HP2_Collect,
    Digging_HP3_Collect,
    Digging_HP1_Bomb1,
    Digging_HP2_Bomb1,
    Digging_HP3_Bomb1,
    Digging_HP1_Bomb2,
    Digging_HP2_Bomb2,
    Digging_HP3_Bomb2,
    Digging_HP1_Bomb3,
    Digging_HP2_Bomb3,
    Digging_HP3_Bomb3,
    GreenSlime,
    GreenSlimeChild,
    DiggingBlank,
    MilkCarton,
    Pocket,
    Yarn,
    Digging_HP1_Treasure_G1,
    Digging_HP2_Treasure_G1,
    Digging_HP3_Treasure_G1,
    Digging_HP1_Treasure_G2,
    Digging_HP2_Treasure_G2,
    Digging_HP3_Treasure_G2,
    Digging_HP1_Treasure_G3,
    Digging_HP2_Treasure_G3,
    Digging_HP3_Treasure_G3,
    // The distance from here, divided by 3, gives the first number less one, and the remainder
    // gives the HP number less one: SpriteDrink_4_HP2 is 10 places on, and 10 is 3 times 3 plus 1.
    SpriteDrink_1_HP1,
    SpriteDrink_1_HP2,
    SpriteDrink_1_HP3,
    SpriteDrink_2_HP1,
    SpriteDrink_2_HP2,
    SpriteDrink_2_HP3,
    SpriteDrink_3_HP1,
    SpriteDrink_3_HP2,
    SpriteDrink_3_HP3,
    SpriteDrink_4_HP1,
    SpriteDrink_4_HP2,
    SpriteDrink_4_HP3,
    SpriteDrink_5_HP1,
    SpriteDrink_5_HP2,
    SpriteDrink_5_HP3,
    SpriteDrink_6_HP1,
    SpriteDrink_6_HP2,
    SpriteDrink_6_HP3,
    NumberChocolate,
    NumberChocolate_1,
    NumberChocolate_2,
    NumberChocolate_3,
    NumberChocolate_4,
    NumberChocolate_5,
    NumberChocolate_6,
};

// Tied to the last enumerator, so a kind added after it must be named here instead.
inline constexpr int kBlockTypeCount = static_cast<int>(IBlockType::NumberChocolate_6) + 1;

// Steps through a family: Crunky_HP1 + 2 is Crunky_HP3, and Crunky_HP3 - Crunky_HP1 is 2.
constexpr IBlockType operator+(IBlockType kind, int steps) {
    // Nothing stops a step at the end of a family: Crunky_HP3 + 1 is Mouse.
    return static_cast<IBlockType>(static_cast<int>(kind) + steps);
}
constexpr int operator-(IBlockType kind, IBlockType first) { return static_cast<int>(kind) - static_cast<int>(first); }

constexpr bool IsBetween(IBlockType kind, IBlockType first, IBlockType last) { return kind >= first && kind <= last; }

constexpr bool IsCandyFactory(IBlockType kind) {
    return IsBetween(kind, IBlockType::CandyFactory_1, IBlockType::CandyFactory_6);
}
constexpr bool IsCrunky(IBlockType kind) { return IsBetween(kind, IBlockType::Crunky_HP1, IBlockType::Crunky_HP3); }
constexpr bool IsDiggingTreasure(IBlockType kind) {
    return IsBetween(kind, IBlockType::Digging_HP1_Treasure_G1, IBlockType::Digging_HP3_Treasure_G3);
}
constexpr bool IsDigging(IBlockType kind) {
    // Two ranges, because other kinds such as GreenSlime and Yarn stand between them. DiggingBlock
    // and DiggingBlank lie outside both.
    return IsBetween(kind, IBlockType::Digging_HP1, IBlockType::Digging_HP3_Bomb3) || IsDiggingTreasure(kind);
}
constexpr bool IsSpriteDrink(IBlockType kind) {
    return IsBetween(kind, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3);
}

}  // namespace hm
