/*
 * Plays small drawn boards without a screen and checks what comes out: the reported result, the
 * goal counts, the hash and the swaps chosen. Rows of cell texts become a level record through
 * RecordOf, PlayRecord hands it to Play, and the returned PlayResult is examined. Where a check
 * must reach into the running game, a Level is built instead and its driver, cells or Invariants
 * are used directly. GameMain::main and ChooseSwap work on the live level, so that Level has to
 * exist before them.
 */
#include <gmock/gmock.h>

#include "autoplay/Play.h"
#include "board/spawn/SpawnStringEffect.h"
#include "level/MapDataCollectBlock.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"
#include "support/Level.h"

namespace hm {
namespace {

using testing::HasSubstr;

PlayResult PlayRecord(const PacketGameLevelData& record, PlayOptions options = {}) {
    // The span points at the caller's record, which must therefore live until Play returns; a
    // temporary argument does, since it lasts to the end of the full expression.
    options.levelList = std::span(&record, 1);
    return Play(options);
}

TEST(Autoplay, GivenMovesArePlayedAndTheLiveBoardIsReported) {
    // Row 0 is the bottom one. Swapping (2,1) with (2,0) lines up four N1, so the goal falls from
    // 9 to 5.
    const auto record = RecordOf({"0 0 N1 0 0", "N1:B2 N1 N2 N1 O2.2 0 N3H N4V"}, {.goals = "N1:9"});
    const PlayResult result = PlayRecord(record, {.moves = ParseMoves("2,1>2,0")});
    EXPECT_THAT(result.ToJson(),
                testing::StartsWith(R"({"level":1,"seed":1,"result":"playing","score":16180,"stars":3,)"
                                    R"("moves_left":29,"goals":{"N1":5},"frames":)"));
    // Cells are listed from the bottom row up. The four-match leaves N1V in column 2, and the
    // displaced N2 may drop to either side of it, hence the two alternatives.
    EXPECT_THAT(result.board, testing::MatchesRegex("E:B1,(E|N2),N1V,(E|N2),O2.1,0,N3H,N4V,0,.*"));
}

// The freed figure waits a second before it flies, and the play is not over until it has landed.
TEST(Autoplay, GivenMovesWaitForAFreedGingerManToLand) {
    const auto record = RecordOf({"0 0 N1 0 0 0 0 N3", "N1:RB21:B1 N1:B1 N2 N1 0 N3 N3 N4 N3"},
                                 {.goals = "RB:2", .target = GoalTarget::RescueGingerMan});
    const PlayResult result = PlayRecord(record, {.moves = ParseMoves("2,1>2,0")});
    EXPECT_EQ(result.outcome, Outcome::Playing) << result.reason;
    EXPECT_THAT(result.ToJson(), HasSubstr(R"("goals":{"RB":1})"));
}

// A piece that took off and never lands keeps the board from resting, and giving up names what it waited for.
TEST(Autoplay, GivingUpOnABoardThatNeverRestsNamesTheGoalPiecesStillInFlight) {
    Level level({"N1 N2 N3"}, {.goals = "N2:4,N1:5"});
    // No piece is really in the air. Taking 2 off this count alone makes it look as if two N1 had
    // left and not landed, which gives the "N1 2" in the message.
    GameMain::main->countOfEachTargetCountPreValue[MapDataCollectBlock::GetCollectBlockTypeFromString("N1")] -= 2;
    try {
        level.driver.Settle();
        ADD_FAILURE() << "the board rested";
    } catch (const Stuck& stuck) {
        EXPECT_THAT(stuck.what(), testing::EndsWith("goal pieces not yet landed: N1 2"));
    }
}

TEST(Autoplay, TheSeedAloneDecidesAPlay) {
    const Drawing rows = {"R:G R:G R:G R:G R:G", "R R R R R", "R R R R R", "R R R R R", "R R R R R"};
    const auto record = RecordOf(rows, {.goals = "N1:6", .moves = 8});
    // The default seed is 1, so the first and last plays share it and must agree on the hash.
    const PlayResult first = PlayRecord(record), other = PlayRecord(record, {.seed = 2}), again = PlayRecord(record);
    EXPECT_EQ(first.outcome, Outcome::Won) << first.reason;
    EXPECT_EQ(first.hash, again.hash);
    EXPECT_NE(first.hash, other.hash);
}

TEST(Autoplay, ABadRecordIsRejectedAndAnEndlessCascadeIsStuck) {
    const PlayResult rejected = PlayRecord(RecordOf({"O2"}));
    EXPECT_EQ(rejected.outcome, Outcome::Rejected);
    EXPECT_THAT(rejected.reason, HasSubstr("board_data"));
    // With the whole weight on one entry, three refilled cells match again each time and the board
    // cannot rest.
    EXPECT_EQ(PlayRecord(RecordOf({"R:G R:G R:G"}, {.weights = "1,0,0,0"})).outcome, Outcome::Stuck);
    // In turn: a swap two cells long, one eight cells long, a missing target, and letters for
    // numbers.
    for (const char* text : {"1,1>3,1", "1,1>1,9", "1,1", "a,b>c,d"}) EXPECT_FALSE(ParseMoves(text)) << text;
}

TEST(Autoplay, EachBrokenInvariantIsNoticed) {
    const std::pair<void (*)(Level&), const char*> faults[] = {
        {[](Level& level) { level.SlotAt(0, 0).PauseGravity(0); }, "paused"},
        {[](Level& level) { level.ChipAt(0, 0)->ParentRemove(); }, "in no cell"},
        {[](Level&) { SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(0); }, "never went back"},
    };
    for (const auto& [breakIt, report] : faults) {
        Level level({"N1 N2"});
        Invariants invariants;
        breakIt(level);
        // This first look is ignored. The fault has to be still there six seconds later, when the
        // second look must name it.
        invariants.FindBroken();
        level.app.Run(6);
        EXPECT_THAT(invariants.FindBroken(), HasSubstr(report));
    }
}

// The same match can be made on the left and on the right, and only the right one serves the goal.
TEST(Autoplay, TheGreedyPlayerGoesForEachKindOfGoal) {
    struct Case {
        // The text in above sits in column 5, right over the first of the four cells in right.
        const char *above, *right, *goals;
        GoalTarget target = GoalTarget::Score;
    };
    const Case cases[] = {
        {"0", "N3 N3 N4 N3", "N3:5"},
        {"0", "N3:B1 N3 N4 N3", "B:1"},
        {"O2.1", "N3 N3 N4 N3", "O2:1"},
        {"O11.3.H1", "N3 N3 N4 N3", "O11:1"},
        {"0", "N3:O1 N3 N4 N3", "O1:1"},
        {"0", "N3:J N3 N4 N3", "J:2", GoalTarget::Jelly},
        {"0", "N3:RB21:B1 N3:B1 N4 N3", "RB:1", GoalTarget::RescueGingerMan},
        {"N0D", "N3:BDE N3 N4 N3", "N0D:1", GoalTarget::BringDown},
    };
    for (const Case& c : cases) {
        const Level level(Drawing{fmt::format("0 0 0 0 0 {}", c.above), fmt::format("N1 N1 N2 N1 0 {}", c.right)},
                          {.goals = c.goals, .target = c.target});
        RandomStream random(1);
        // Swapping columns 7 and 8 serves the goal, while the left match would start from column
        // 2. If the two were tied and picked at random, eight right picks in a row would come up
        // once in 256.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ChooseSwap(Policy::Greedy, random)->from.x, 7) << c.goals;
    }
}

}  // namespace
}  // namespace hm
