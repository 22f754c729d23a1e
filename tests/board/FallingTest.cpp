/*
 * Checks how chips fall, slide, teleport and are refilled, by comparing the drawing that Rows
 * gives back with an expected one. Chips are made or removed directly with GetNewSimpleChip,
 * HideChip and SlotCrush. Time passes by single frames through app.Step, so at 50 frames a second
 * a frame count stands for a time. The tests of generator lists share Draws, which reads and
 * empties a one-cell board over and over.
 */
#include <gtest/gtest.h>

#include "board/DrawnBoard.h"

namespace hm {
namespace {

// Rows are drawn top first, so the last string is y = 0. E is an empty cell and 0 a place without
// one; DU, DR and DL turn a cell's fall up, right and left.
struct FallCase {
    const char* name;
    Drawing drawn;
    Drawing settled;
};

// clang-format off
const FallCase kFalls[] = {
    {"Down",  {"N1", "N2", "E", "E"},        {"E", "E", "N1", "N2"}},
    {"Up",    {"E:DU", "N1:DU", "N2:DU"},    {"N1", "N2", "E"}},
    {"Right", {"N1:DR N2:DR E:DR E:DR"},     {"E E N1 N2"}},
    {"Left",  {"E:DL N1:DL E:DL N2:DL"},     {"N1 N2 E E"}},
    {"RoundACorner",
     {"N1   0",
      "E:DR E:DR"},
     {"E 0",
      "E N1"}},
    {"StraightBeforeDiagonal",
     {"0 N1 0",
      "E E  E"},
     {"0 E  0",
      "E N1 E"}},
    {"SlidesUnderAHole",
     {"N1 0",
      "N2 E"},
     {"E  0",
      "N2 N1"}},
    {"SlidesFacingASidewaysFall",
     {"0     E:DR",
      "N1:DR N2:DR"},
     {"0 N1",
      "E N2"}},
    {"NoSlideOutOfALockedCell",
     {"N1:DDL 0",
      "N2     E"},
     {"N1 0",
      "N2 E"}},
    {"NoSlideIntoAColumnThatWillFillItself",
     {"0  N3",
      "N1 E",
      "N2 E"},
     {"0  E",
      "N1 E",
      "N2 N3"}},
    {"SlidesUnderABlock",
     {"N1 O2.1",
      "N2 E"},
     {"E  O2.1",
      "N2 N1"}},
    {"AJailHoldsItsChipAndThoseAbove",
     {"N1", "N2:O1", "E"},
     {"N1", "N2:O1", "E"}},
    {"ATopWallStopsFallsAndSlides",
     {"N1 N2   N3",
      "0  E:WH 0"},
     {"N1 N2 N3",
      "0  E  0"}},
    {"ASideWallStopsTheSlideAcrossIt",
     {"N1    0",
      "N2:WV E"},
     {"N1 0",
      "N2 E"}},
    {"ASlidePassesTheUpperEndOfASideWall",
     {"0    N1",
      "E:WV N2"},
     {"0  E",
      "N1 N2"}},
    {"NothingSlidesIntoATunnel",
     {"N1 0",
      "N2 E:TN2"},
     {"N1 0",
      "N2 E"}},
};
// clang-format on

TEST(Falling, ChipsSettleWhereTheirCellsLeadThem) {
    for (const FallCase& fall : kFalls) {
        const DrawnBoard level(fall.drawn);
        EXPECT_EQ(level.Rows(), Level::Tidy(fall.settled)) << fall.name;
    }
}

TEST(Falling, AChipWithTwoFreeDiagonalsTakesEither) {
    DrawnBoard level({"0 E 0", "E N2 E"});
    std::set<std::string> outcomes;
    // Were both sides equally likely, twelve drops would miss one of them in 1 run of 2048.
    for (int drop = 0; drop < 12; ++drop) {
        Chip& chip = *level.board().GetNewSimpleChip(1, 1, level.board().GetSlotPosition(1, 1), 0);
        level.Rest();
        outcomes.insert(level.Rows().back());
        chip.HideChip(false);
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"N1 N2 E", "E N2 N1"}));
}

TEST(Falling, AChipSpeedsUpToTheLimitAndPassesCellsWithoutStopping) {
    DrawnBoard level(Drawing(9, "E"));
    const Chip& chip = *level.board().GetNewSimpleChip(0, 8, level.board().GetSlotPosition(0, 8), 0);
    std::vector<float> steps;
    for (float y = chip.transform().Position().y; level.game().gravity > 0; y = chip.transform().Position().y) {
        level.app.Step();
        if (chip.transform().Position().y != y) steps.push_back(y - chip.transform().Position().y);
    }

    // Frame 0 moves (1 + 70) * 0.02 = 1.42. The limit is reached in frame 14, after 147.28 units;
    // with cells 68 apart, the other 396.72 of the 544 take 20 frames at 20 each, hence 34. The
    // last step is cut short at the cell, so the loop leaves it out.
    ASSERT_EQ(steps.size(), 34u);
    for (std::size_t frame = 0; frame + 1 < steps.size(); ++frame) {
        EXPECT_NEAR(steps[frame], std::min(1 + 70.0f * float(frame + 1), 1000.0f) * 0.02f, 0.01f) << frame;
    }
    EXPECT_EQ(chip.transform().Position(), level.board().GetSlotPosition(0, 0));
}

TEST(Falling, ACrushedChipHoldsItsCellForAFifthOfASecond) {
    DrawnBoard level({"N1", "N2"});
    level.board().SlotCrush(0, 0, {});
    // A fifth of a second is 10 frames, so the looks after 9 and 11 frames stand on either side of
    // it.
    level.app.Step(9);
    EXPECT_EQ(level.Rows(), (Drawing{"N1", "N2"}));
    EXPECT_EQ(level.game().matching, 1);
    level.app.Step(2);
    EXPECT_EQ(level.Rows(), (Drawing{"E", "N1"}));
    EXPECT_EQ(level.game().matching, 0);
}

TEST(Falling, ALaterPauseReplacesAnEarlierOne) {
    DrawnBoard level({"N1", "N2"});
    level.ChipAt(0, 0)->HideChip(false);
    level.SlotAt(0, 0).PauseGravity(1);
    // The first pause would end at frame 50 and the second ends at 25 + 50 = 75, so frame 74 still
    // shows the gap and frame 76 has it filled.
    level.app.Step(25);
    level.SlotAt(0, 0).PauseGravity(1);
    level.app.Step(49);
    EXPECT_EQ(level.Rows(), (Drawing{"N1", "E"}));
    level.app.Step(2);
    EXPECT_EQ(level.Rows(), (Drawing{"E", "N1"}));
}

TEST(Falling, CirclingChipsRestUntilTheBoardReallyChanges) {
    // Each drawing holds a closed path with a free cell, such as the ring right, down, left, up,
    // in which chips could go round without end. The N4 at x = 4 stands apart, to be tapped and
    // removed without touching the ring.
    const Drawing circles[] = {
        {"N1:DR N2", "N3:DU E:DL", "0 0 0 0 N4"},
        {"N1", "E:DU 0 0 0 N4"},
        {"N1:DR N2:DR N3", "E:DU 0 N4", "N2:DU E:DL N1:DL 0 N4"},
    };
    for (const Drawing& circle : circles) {
        DrawnBoard level(circle);
        level.Rest();
        const Drawing before = level.Rows();
        level.driver.Tap({4, 0});
        EXPECT_TRUE(level.game().CanIWait()) << "the swap that may follow would be refused";
        level.app.Step(100);
        EXPECT_EQ(level.Rows(), before);

        level.game().EventCounter();
        level.ChipAt(4, 0)->HideChip(false);
        level.app.Step(2);
        EXPECT_GT(level.game().gravity, 0);
        level.Rest();
    }
}

TEST(Teleports, ChipsHopOneByOneAndFallOn) {
    // The target is coded as row * 12 + column + 1, so 15 is the cell (2, 1).
    DrawnBoard level({"N1 0 E", "N2 0 E"},
                     {.edit = [](MapData& data) { data.listBoardData.teleport(0, 0) = 1 * 12 + 2 + 1; }});
    level.app.Step(100);
    EXPECT_EQ(level.Rows(), (Drawing{"E 0 N1", "E 0 N2"}));
    EXPECT_EQ(level.ChipAt(2, 0)->transform().LocalScale(), Vec3(1));
}

TEST(Teleports, ALoopThroughATeleportComesToRest) {
    DrawnBoard level({"E", "E", "N1"}, {.edit = [](MapData& data) { data.listBoardData.teleport(0, 0) = 2 * 12 + 1; }});
    level.app.Step(200);
    const Drawing resting = level.Rows();
    for (int frame = 0; frame < 50; ++frame, level.app.Step()) ASSERT_EQ(level.Rows(), resting);
}

// Empties the one cell of the board `count` times, and lists what its generator makes.
Drawing Draws(DrawnBoard& level, int count) {
    Drawing draws;
    // The step after each removal lets the generator refill the cell for the next read. The last
    // step has thus already made the chip that a further call reads first.
    for (int draw = 0; draw < count; ++draw, level.app.Step()) {
        draws.push_back(level.Rows().front());
        level.ChipAt(0, 0)->HideChip(false);
    }
    return draws;
}

TEST(Generators, AFixedListIsHandedOutInOrderAndThenThePool) {
    // The weights leave only N6 in the pool. The sixth entry, 0, passes one draw to the pool, and
    // the eighth and ninth draws go there because the seven entries are used up.
    DrawnBoard level({"E:G"}, {.drop = "00=N2:N1:N2H:N3V:N4B:0:N0W", .weights = "0,0,0,0,0,1"});
    EXPECT_EQ(Draws(level, 9), (Drawing{"N2", "N1", "N2H", "N3V", "N4B", "N6", "N0W", "N6", "N6"}));
}

TEST(Generators, AWeightedListDrawsByWeightUntilTheLevelHasAResult) {
    DrawnBoard level({"E:GS"}, {.drop = "GS|00=N1-30:N2H-10", .weights = "0,0,0,0,0,1"});
    const Drawing draws = Draws(level, 200);
    // N1 has 30 of 40 parts, so 150 of 200 are expected; 25 is about four standard deviations.
    EXPECT_NEAR(double(std::ranges::count(draws, "N1")), 150, 25);
    EXPECT_EQ(std::ranges::count(draws, "N1") + std::ranges::count(draws, "N2H"), 200);

    level.game().isGameResult = true;
    // The first of the three was made before the result was set, so only the last is compared.
    EXPECT_EQ(Draws(level, 3).back(), "N6");
}

TEST(Generators, RefillsEnterAgainstTheFallAndFollowWithoutAGap) {
    DrawnBoard level({"N1:G:DR N2:DR N3:DR N4:DR"});
    for (Chip* chip : level.board().GetChips()) chip->HideChip(false);
    level.app.Step();
    EXPECT_NEAR(level.ChipAt(0, 0)->transform().LocalPosition().x, -68, 2);

    ASSERT_TRUE(level.app.RunUntil([&] { return level.board().GetChips().size() == 3; }));
    const std::vector<Chip*> chips = level.board().GetChips();
    EXPECT_NEAR(chips[1]->transform().Position().x - chips[0]->transform().Position().x, 68, 20);
    // A chip starting from rest would need eight frames for this: 1 + 70 * 8 = 561.
    EXPECT_GT(chips[0]->velocity, 500);
}

TEST(Generators, BringDownItemsAreLimitedAndLeaveThroughTheirExit) {
    DrawnBoard level({"E:G:BDS", "E", "E", "N1:BDE"},
                     {.goals = "N0D:3", .target = GoalTarget::BringDown, .mode = "KeepShow:2"});
    level.Rest();
    const auto itemsOnBoard = [&] { return std::ranges::count(level.Rows(), "N0D"); };
    EXPECT_EQ(itemsOnBoard(), 2);

    level.board().SlotCrush(0, 1, {});
    level.Rest();
    EXPECT_EQ(level.Rows()[2], "N0D") << "no crush removes an item";

    // HasFailure ends the loop once Rest has given up on a board, which would otherwise cost 3000
    // frames a pass.
    while (level.Needed(CollectBlockType::BringDown) > 0 && !HasFailure()) {
        level.board().SlotCrush(0, 0, {});
        level.Rest();
        ASSERT_LE(itemsOnBoard(), 2);
    }
    EXPECT_EQ(level.game().createdBringDownCount, 3);
    EXPECT_EQ(itemsOnBoard(), 0);
}

}  // namespace
}  // namespace hm
