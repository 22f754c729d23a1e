/*
 * Checks what a match leaves behind and scores, in which order matches are resolved, how a cascade
 * raises the score, and when jelly spreads. Each board is drawn so that one swap, or the start
 * itself, sets off exactly the matches in question.
 */
#include <gmock/gmock.h>

#include "analytics/AppEventManager.h"
#include "frame/sound/SoundSFX.h"
#include "support/Level.h"

namespace hm {
namespace {

TEST(Matching, EachShapeLeavesItsSpecialWhereTheChipLandedAndScores) {
    struct Case {
        const char* name;
        Drawing rows;
        BoardPosition from, to, restsAt;
        const char* leaves;
        int score;
    };
    // A four leaves a line bomb that points across the match: V for a row, H for a column. In
    // "four down" it then falls from y 1 to y 0. Five chips score 280, and each further one adds
    // 20: the tee has six, the crossed five seven.
    const Case cases[] = {
        {"three", {"0 0 N1", "N1 N1 N2"}, {2, 1}, {2, 0}, {0, 0}, "E", 60},
        {"four across", {"0 0 N1 0", "N1 N1 N2 N1"}, {2, 1}, {2, 0}, {2, 0}, "N1V", 180},
        {"four down", {"N3", "N3", "N2 N3", "N3"}, {1, 1}, {0, 1}, {0, 0}, "N3H", 180},
        {"corner", {"0 N1", "0 N1", "N1 N2 N1 N1"}, {0, 0}, {1, 0}, {1, 0}, "N1B", 280},
        {"tee of four and three", {"0 0 N1", "0 0 N1", "N1 N1 N2 N1", "0 0 N1"}, {2, 0}, {2, 1}, {2, 1}, "N1B", 300},
        {"five", {"0 0 N1", "N1 N1 N2 N1 N1"}, {2, 1}, {2, 0}, {2, 0}, "N0W", 280},
        {"five crossed", {"0 0 N1", "0 0 N1", "N1 N1 N2 N1 N1", "0 0 N1"}, {2, 0}, {2, 1}, {2, 1}, "N0W", 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level(c.rows);
        level.Swap(c.from, c.to);
        EXPECT_EQ(level.CodeAt(c.restsAt.x, c.restsAt.y), c.leaves);
        EXPECT_EQ(level.Score(), c.score);
        EXPECT_EQ(level.game().moveCount, 29);
    }
}

TEST(Matching, OneMatchIsResolvedEachFrameTheWorthiestFirstAndThenFromTheLeft) {
    Level level({"0  0 0  0 N3", "N1 0 N2 0 N3", "N1 0 N2 0 N3", "N1 0 N2 0 N3"},
                {.start = LevelOptions::Start::Built});
    ASSERT_TRUE(level.app.RunUntil([&] { return level.Score() > 0; }));
    EXPECT_EQ(level.Score(), 180);
    level.app.Step();
    // The four N3 went first. Of the two threes left, the one at x 0 goes next, and x 2 waits one
    // more frame.
    EXPECT_TRUE(level.ChipAt(0, 0)->destroing);
    EXPECT_FALSE(level.ChipAt(2, 0)->destroing);
    level.app.Step();
    // The second and third match count double and triple: 180 + 120 + 180 = 480.
    EXPECT_EQ(level.Score(), 180 + 2 * 60 + 3 * 60);
}

TEST(Matching, ACascadeClimbsTheComboAndItsSpecialIsNotCreditedToThePlayer) {
    Level level({"N2 0", "N2 0", "N1 0", "N1 0", "N3 N1", "N2 0", "N2 0"});
    // The N1 column clears and the upper two N2 fall onto the lower two. That four is the second
    // match, so its 180 count double.
    level.Swap({1, 2}, {0, 2});

    EXPECT_EQ(level.CodeAt(0, 0), "N2H");
    EXPECT_EQ(level.Score(), 60 + 2 * 180);
    EXPECT_EQ(AppEventManager::m_TempBox->howManyMakeBlock4x1, 0);
    EXPECT_THAT(level.app.device.audio.played, testing::Contains(SoundSFX::ClipName(SFXIndex::Combo_2)));
}

TEST(Matching, JellySpreadsOnlyFromAMatchThatTouchesIt) {
    Level level({"0 0 N1 0 0 0 N3", "N1:J N1 N2 0 N3 N3 N4"}, {.goals = "J:9", .target = GoalTarget::Jelly});
    level.Swap({6, 1}, {6, 0});
    EXPECT_EQ(level.Needed(CollectBlockType::Jelly), 9);
    // The jelly under the first chip spreads to the other two cells of the match: 9 - 2 = 7.
    level.Swap({2, 1}, {2, 0});
    EXPECT_EQ(level.Needed(CollectBlockType::Jelly), 7);
}

}  // namespace
}  // namespace hm
