/*
 * Checks what rolling candies clear and that they leave nothing behind. Each test draws a full
 * board, freezes it so that cleared cells stay empty, supplies the pool with the pieces a roll may
 * spawn, places candies and sets one off by a crush or a swap. ExpectCleared then rests and
 * compares the emptied cells with a rule.
 */
#include "board/combinations/RollingCandies.h"

#include <gtest/gtest.h>

#include "board/DrawnBoard.h"
#include "board/chips/CandyChip.h"
#include "board/combinations/BombMixEffects.h"
#include "board/spawn/BoardPools.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"

namespace hm {
namespace {

template <class Piece>
void Supply(SpawnStringBlockType type) {
    const std::string name(EnumName(type));
    Templates::Register(name, [](GameObject& root) { root.Add<Piece>(); });
    BlocksPool().AddTemplate(name);
    SpawnStringBlock::Supply(type, name);
}

void SupplyTheFamily() {
    using Type = SpawnStringBlockType;
    Supply<CandyChip>(Type::SmallCandy);
    Supply<SmallCandyMixEffect>(Type::SmallCandyMixEffect);
    Supply<LargeCandyMixEffect>(Type::LargeCandyMixEffect);
    Supply<SmallCandyHVBombMixEffect>(Type::SmallCandyHVBombMixEffect);
    Supply<SmallCandySimpleBombMixEffect>(Type::SmallCandySimpleBombMixEffect);
    Supply<SmallCandyRainbowBombMixEffect>(Type::SmallCandyRainbowBombMixEffect);
    Supply<HVBombMixEffect>(Type::CandyAfterMixEffectHVBomb);
    Supply<SimpleSimpleMixEffect>(Type::CandyAfterMixEffectBomb);
}

// The old chip goes first, so that the cell is free for the candy.
void PlaceCandy(const Level& level, int x, int y) {
    level.ChipAt(x, y)->HideChip(false);
    level.board().GetNewCandyChip(x, y, level.board().GetSlotPosition(x, y), false);
}

// A hole counts as not cleared, so the rule must leave holes out. Chips are the only pooled blocks
// that may remain, which catches an effect that was not given back.
void ExpectCleared(DrawnBoard& level, const std::function<bool(int x, int y)>& cleared) {
    level.Rest();
    EXPECT_EQ(Show([&](int x, int y) { return !level.board().GetSlot(x, y) || level.ChipAt(x, y) ? 1 : 0; }),
              Show([&](int x, int y) { return cleared(x, y) ? 0 : 1; }));
    EXPECT_EQ(BlocksPool().Spawned().size(), level.board().GetChips().size());
}

TEST(RollingCandies, ACrushedCandyRollsOnUntilAHole) {
    DrawnBoard level(FullBoard({{{4, 7}, "0"}}));
    level.Freeze();
    SupplyTheFamily();
    PlaceCandy(level, 4, 2);
    level.board().SlotCrush(4, 2, {.crushDir = Side::Top});
    level.app.Step(17);
    EXPECT_EQ(level.game().rolling, 1);
    EXPECT_TRUE(level.SlotAt(4, 2).isPausingGravity);

    // The roll empties y = 2 to 6; the chip at (4, 8), beyond the hole, stays.
    ExpectCleared(level, [](int x, int y) { return x == 4 && y >= 2 && y < 7; });
    EXPECT_FALSE(level.SlotAt(4, 2).isPausingGravity);
}

TEST(RollingCandies, MeetingAnotherCandyMakesALargeOne) {
    DrawnBoard level(FullBoard());
    level.Freeze();
    SupplyTheFamily();
    PlaceCandy(level, 2, 4);
    PlaceCandy(level, 5, 4);
    level.board().SlotCrush(2, 4, {.crushDir = Side::Right});
    // The candies meet at x = 5, from where the roll is three rows high up to the edge.
    ExpectCleared(level, [](int x, int y) { return (y == 4 && x >= 2) || (std::abs(y - 4) == 1 && x >= 5); });
}

TEST(RollingCandies, ACandySwappedWithASpecialLetsItOffWhereItStops) {
    // After the roll has cleared y = 4 from x = 3 on, N3 and N5 are left with 21 chips each. The
    // N0W case expects N3, the filler where (x + 2 * y) % 4 is 0.
    const std::pair<const char*, std::function<bool(int x, int y)>> cases[] = {
        {"N1H", [](int x, int y) { return y == 4 || x == 8; }},
        {"N1B", [](int x, int y) { return x >= 6 && std::abs(y - 4) <= 2; }},
        {"N0W", [](int x, int y) { return (x + 2 * y) % 4 == 0; }},           // The commonest colour that is left.
        {"N1", [](int x, int y) { return x >= 4 && std::abs(y - 4) <= 1; }},  // Replaced by a second candy.
    };
    for (const auto& [partner, afterEffect] : cases) {
        SCOPED_TRACE(partner);
        DrawnBoard level(FullBoard({{{4, 4}, partner}}));
        level.Freeze();
        SupplyTheFamily();
        PlaceCandy(level, 3, 4);
        if (partner == std::string("N1")) PlaceCandy(level, 4, 4);
        level.Rest();
        level.ChipAt(3, 4)->Swap(Side::Right);
        ExpectCleared(level, [&](int x, int y) { return (y == 4 && x >= 3) || afterEffect(x, y); });
    }
}

}  // namespace
}  // namespace hm
