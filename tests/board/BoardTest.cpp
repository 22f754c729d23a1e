/*
 * Tests the board from its layout to its idle animations, mostly on small levels drawn as text. A
 * drawing has one string per row and cells parted by spaces; its last row is row 0, so y grows
 * upwards. The tests call the board directly and run the app only where a result needs time, then
 * compare positions, scores, pool contents or the board drawn back as text.
 */
#include <gtest/gtest.h>

#include "board/DrawnBoard.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/RockCandy.h"
#include "board/idle/AnimationController.h"
#include "board/score/ScoreEffect.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

TEST(BoardBuild, TheOccupiedCellsAreCentred) {
    // Cells are 68 apart, so cell 8 of a full row of nine lies 4 * 68 = 272 from the centre. One
    // empty column moves the group by half a cell, -34, and two empty rows move it by a whole one,
    // -68. Two empty columns are expected to leave it at 0.
    const struct {
        int firstColumn, firstRow;
        Vec3 group;
    } cases[] = {{0, 0, {0, 0, 0}}, {1, 0, {-34, 0, 0}}, {2, 0, {0, 0, 0}}, {0, 2, {0, -68, 0}}};
    for (const auto& shape : cases) {
        DrawnBoard level(FullBoard(), {.edit = [&](MapData& data) {
                             for (BoardPosition cell : kAllBoardPositions) {
                                 data.listBoardData.slots[cell] =
                                     cell.x >= shape.firstColumn && cell.y >= shape.firstRow;
                             }
                         }});
        EXPECT_EQ(level.board().slotGroup->transform().Position(), shape.group);
        EXPECT_EQ(level.SlotAt(8, 8).transform().Position(), shape.group + Vec3(272, 272, 0));
    }
}

TEST(BoardBuild, BringDownMarkersFaceTheFall) {
    DrawnBoard level({"N1:DL:BDE N2:DL:BDS"}, {.target = GoalTarget::BringDown});
    const Transform& exit = level.SlotAt(0, 0).gameObject().Find("BringDownEndInfo")->transform();
    // The cells fall to the left here, so the exit marker sits left of the last cell and is turned
    // by -90, while the start marker sits to the right of the first. At 48 both lie 14 beyond the
    // cell's edge, which is 34 from its centre.
    EXPECT_EQ(exit.LocalPosition(), Vec3(-48, 0, 0));
    EXPECT_EQ(exit.LocalAngle(), -90);
    EXPECT_EQ(level.SlotAt(1, 0).gameObject().Find("BringDownStartInfo")->transform().LocalPosition(), Vec3(48, 0, 0));
}

TEST(BoardBuild, WallsWithoutTwoCellsAreLeftOut) {
    DrawnBoard level({"N1:WV 0", "N2:WV N3:WH"}, {.edit = [](MapData& data) {
                         data.listBoardData.wallsH(5, 5) = true;
                         data.listBoardData.dropWallsH(0, 0) = data.listBoardData.dropWallsH(1, 0) = true;
                     }});
    // Only the wall between N2 and N3 has a cell on both sides. The one beside N1 and the one at
    // N3 border on a hole, and (5, 5) has no cells at all.
    EXPECT_EQ(level.board().listWall.size(), 1u);
    // The drop wall above N3 is cleared from the data as well, while the one between N2 and N1
    // stays and still lets N1 find the cell below it.
    EXPECT_FALSE(level.board().boardData->dropWallsH(1, 0));
    EXPECT_TRUE(level.SlotAt(0, 1).IsExistDropWall());
    EXPECT_EQ(level.SlotAt(0, 1).GetNearSlotDropDown(), &level.SlotAt(0, 0));
}

TEST(BoardBuild, AJellyLevelWithoutJellyStillTakesInput) {
    DrawnBoard level({"N1 N2"}, {.target = GoalTarget::Jelly});
    // Nothing is crushed here, so the flag has to be set although no jelly will ever be finished.
    EXPECT_TRUE(*Slot::isFirstJellyComplete);
}

TEST(BoardBuild, RemovingTheBoardMidBlastReturnsEverything) {
    DrawnBoard level(FullBoard({{{4, 4}, "N0W"}, {{0, 0}, "N1H"}}));
    level.board().SlotCrush(4, 4, {});
    level.board().SlotCrush(0, 0, {});
    level.app.Step(15);
    // Both blasts are still under way after 15 frames, so the removal itself must give back their
    // blocks and effects and release the wait and the drop lock that they hold.
    level.board().RemoveBoard();
    level.app.Run(3);
    EXPECT_TRUE(BlocksPool().Spawned().empty());
    EXPECT_TRUE(GameEffectPool().Spawned().empty());
    EXPECT_TRUE(level.game().CanIWait());
    EXPECT_FALSE(level.game().isLockDrop);
}

TEST(BoardOutline, EachLatticePointGetsThePieceOfItsFourCells) {
    using enum BoardOutlineType;
    DrawnBoard level({"0  0  N3", "N1 N2 0", "N4 0  0"});
    const struct {
        BoardPosition point;
        BoardOutlineType type;
        Vec3 offset;
    } cases[] = {
        {{0, 0}, RoundLB, {16, 16, 0}},  {{1, 0}, RoundRB, {-16, 16, 0}},  {{0, 1}, VL, {2, 0, 0}},
        {{1, 1}, LT, {17, -17, 0}},      {{1, 2}, HT, {0, -2, 0}},         {{2, 2}, LT_RB, {-17, 17, 0}},
        {{2, 3}, RoundLT, {16, -16, 0}}, {{3, 3}, RoundRT, {-16, -16, 0}},
    };
    const auto& pieces = level.board().BoardOutlineGroup->Children();
    // Three by three cells have 16 lattice points. Five of them touch no occupied cell and get no
    // piece, which leaves 11.
    EXPECT_EQ(pieces.size(), 11u);
    for (const auto& [point, type, offset] : cases) {
        EXPECT_EQ(level.board().GetOutlineType(point.x, point.y), type);
        // A lattice point is the lower left corner of the cell with the same numbers, hence half a
        // cell, 34, off both axes; the offset then shifts the piece from that corner.
        const Vec3 expected = level.board().GetSlotPosition(point.x, point.y) - Vec3(34, 34, 0) + offset;
        EXPECT_TRUE(std::ranges::any_of(pieces, [&](auto& piece) { return piece->transform().Position() == expected; }))
            << point.x << "," << point.y;
    }
}

TEST(BoardOutline, ASectionIsFramedAlongItsOwnCells) {
    DrawnBoard level(FullBoard({{{2, 2}, "0"}}));
    MapDataMovingSlot section(1, 3, 5, 3, 3, 3);
    level.board().DrawMovingSlotOutlineEffect(section);
    // Drawn a second time on purpose: the section and the pool must still hold 16 pieces, not 32.
    level.board().DrawMovingSlotOutlineEffect(section);
    EXPECT_EQ(section.listEffects.size(), 12u + 4);
    EXPECT_EQ(GamePlayingPool().Spawned().size(), 12u + 4);
}

TEST(MatchAnalysis, ACellSeesTheLinesThroughIt) {
    const struct {
        const char* name;
        Drawing rows;
        BoardPosition at;
        int count, potential, fours, fives, crossings;
    } cases[] = {
        {"three", {"N1 N1 N1"}, {2, 0}, 3, 3, 0, 0, 0},
        {"two", {"N1 N1 N2"}, {0, 0}, 0, 0, 0, 0, 0},
        {"four with bombs", {"N1 N1B N1H N1"}, {0, 0}, 4, 14, 1, 0, 0},
        {"five", {"N1 N1 N1 N1 N1"}, {2, 0}, 5, 5, 0, 1, 0},
        {"corner", {"N1 0 0", "N1 0 0", "N1 N1 N1"}, {0, 0}, 5, 5, 0, 0, 1},
        {"short arm", {"N1 0", "N1 0", "N1 N1B"}, {0, 0}, 3, 3, 0, 0, 0},
        {"through a wall", {"N1:WV N1 N1"}, {0, 0}, 3, 3, 0, 0, 0},
        {"behind a hole", {"N1 N1 0 N1"}, {0, 0}, 0, 0, 0, 0, 0},
        {"rainbows", {"N0W N0W N0W"}, {1, 0}, 0, 0, 0, 0, 0},
    };
    DrawnBoard level({"N1"});
    SecondScheduler::KillAll();  // The solver would take the matches.
    for (const auto& shape : cases) {
        *MapData::main = MapData(RecordOf(shape.rows));
        // Builds each shape anew in the same app, from the map data replaced just above.
        level.board().CreateBoard();
        level.app.Step(15);
        // No match becomes an empty Solution, so those cases can be compared with zeros like the
        // others.
        const Solution match = level.board().GetSlot(shape.at)->slotForChip->MatchAnaliz().value_or(Solution());
        EXPECT_EQ(std::tie(match.count, match.potential, match.itemBlock41Count, match.itemBlock51Count,
                           match.itemBlock33Count),
                  std::tie(shape.count, shape.potential, shape.fours, shape.fives, shape.crossings))
            << shape.name;
    }
}

TEST(Crushing, PointsGrowWithTheComboButNotInTheEndBonus) {
    DrawnBoard level({"N1"});
    const auto points = [&](ScoreType type, int extraChips, int x = 0) {
        // Clears the score first, so that each call returns the points of one crush alone.
        level.game().score = 0;
        level.board().SetScore(x, 0, type, 0, extraChips);
        return level.game().score;
    };
    EXPECT_EQ(points(ScoreType::MakeItem4x1, 3), 180);
    level.game().ComboCount = 3;
    // Three times the 100 points that the same match earns in bonus time below, where the combo of
    // 3 no longer counts.
    EXPECT_EQ(points(ScoreType::Match3, 2), 300);
    EXPECT_EQ(points(ScoreType::None, 2), 0);
    // The level has a single cell, so column 5 is off the board and earns nothing.
    EXPECT_EQ(points(ScoreType::Match3, 0, 5), 0);
    level.game().isBonusTime = true;
    EXPECT_EQ(points(ScoreType::Match3, 2), 100);
}

TEST(Crushing, AHitReachesNeighbouringBlocksOnlyFromACellWithoutOne) {
    const struct {
        // The middle is hit at (1, 0), with a breakable block beside it at (0, 0). A block in the
        // middle takes the hit itself and shields its neighbour, whereas a chip or a hole lets it
        // through if radius is set.
        const char* middle;
        bool radius, blockTookIt, neighbourBreaks;
    } cases[] = {
        {"N1", true, false, true},     {"N1", false, false, false}, {"0", true, false, true},
        {"N1:O1", true, false, false},  // The chip passes the hit to its jail first, which is then already going.
        {"O2.2", true, true, false},
    };
    for (const auto& hit : cases) {
        DrawnBoard level({std::string("O2.1 ") + hit.middle});
        level.game().EventCounter();
        EXPECT_EQ(level.board().SlotCrush(1, 0, {.radius = hit.radius}), hit.blockTookIt) << hit.middle;
        EXPECT_EQ(level.board().GetBlock(0, 0) == nullptr, hit.neighbourBreaks) << hit.middle;
    }
}

TEST(Crushing, RockCandyLosesALevelAHitAndCountsOnce) {
    DrawnBoard level({"E:B2 O2.3:B1"}, {.goals = "B:2"});
    const RockCandy& tile = *level.SlotAt(0, 0).rockCandy;
    // A reference, so it follows the game's own counter through the hits below.
    const int& needed = level.game().countOfEachTargetCount[CollectBlockType::RockCandy];
    level.board().SlotCrush(1, 0, {});
    level.board().SlotCrush(0, 0, {});
    // The tile at (0, 0) began at level 2. It has lost one level but is not gone, so the goal has
    // not moved yet.
    EXPECT_EQ(tile.Level(), 1);
    EXPECT_EQ(needed, 2) << "a block shields the tile under it";

    level.board().SlotCrush(0, 0, {});
    // The hit before this one took the last level and counted; this extra one must not count
    // again.
    level.board().SlotCrush(0, 0, {});
    EXPECT_EQ(needed, 1);
    level.app.Run(1);
    EXPECT_FALSE(tile.tile->Enabled() || tile.overlay->Enabled());
}

TEST(Powerups, AKindThatCannotBeMadeLeavesTheChip) {
    DrawnBoard level({"N3 N0W"});
    // A refusal has to leave the cell alone as well as return null, which the drawing after the
    // loop confirms.
    for (Powerup kind : {Powerup::CandyChip, Powerup::CrossBomb, Powerup::Plus5Move, Powerup::OreoCracker}) {
        EXPECT_EQ(level.board().AddPowerup(0, 0, kind), nullptr);
    }
    EXPECT_EQ(level.board().AddPowerup(1, 0, Powerup::SimpleBomb), nullptr) << "a rainbow has no colour to give";
    EXPECT_EQ(level.Rows(), Drawing{"N3 N0W"});

    // The new bomb takes its colour from the chip it replaces, here yellow from N3.
    EXPECT_EQ(level.board().AddPowerup(0, 0, Powerup::ColorHBomb)->gameObject().name, "ColorHBombYellow");
    level.app.Run(1);
    EXPECT_EQ(level.Rows(), Drawing{"N3H N0W"});
    EXPECT_TRUE(level.game().CanIWait());
}

// Walks a spawn table from its first type up to Max and checks both ways: a type with a name must
// spawn an object, and one without must give null. Returns how many had names, so that the caller
// notices when entries get lost.
template <class Table>
int SpawnEveryNamedKind(GameObject* (*spawn)(typename Table::Type)) {
    int named = 0;
    for (auto type = typename Table::Type(); type != Table::Type::Max; type = type + 1) {
        named += !Table::Get(type).empty();
        EXPECT_EQ(spawn(type) != nullptr, !Table::Get(type).empty()) << Table::Get(type);
    }
    return named;
}

TEST(SpawnTables, EveryNamedKindHasATemplateInItsPool) {
    DrawnBoard level({"N1"});
    // Blocks and playing objects are counted exactly, so a new named kind needs a new number here.
    // Effects only have a lower bound and may grow.
    EXPECT_EQ(SpawnEveryNamedKind<SpawnStringBlock>(SpawnStringBlock::GetSpawnBlockObject), 59);
    EXPECT_GE(SpawnEveryNamedKind<SpawnStringEffect>(SpawnStringEffect::GetSpawnEffectObject), 65);
    EXPECT_EQ(SpawnEveryNamedKind<SpawnStringGamePlaying>(SpawnStringGamePlaying::GetSpawnObject), 17);
}

TEST(ScoreEffect, ShowsOneSpriteADigitAndGoesBack) {
    DrawnBoard level({"N1"});
    ScoreEffect::SetScoreEffect(2040, Vec3(0), 1);
    const ScoreEffect& effect = *GameEffectPool().Spawned().back()->Get<ScoreEffect>();
    std::vector<std::string> shown;
    for (const auto& digit : effect.ImageScoresDigit) {
        if (digit->Enabled()) shown.push_back(digit->sprite.Name());
    }
    const ScoreEffect::Font& font = effect.SpriteImageFontOrange;
    // The digits are stored from the units up, so 2040 reads 0, 4, 0, 2. Its zeros are shown too,
    // while digits the number does not need stay disabled.
    EXPECT_EQ(shown, (Drawing{font[0], font[4], font[0], font[2]}));
    level.app.Run(1.3);
    EXPECT_TRUE(GameEffectPool().Spawned().empty());
}

// Stands in for a crow, and counts its idle turns.
struct IdleCrow : BlockInterface {
    IdleCrow() { blockType = IBlockType::Crow; }
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override {}
    void BlockCrush(int, int) override {}
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty&) override { ++turns; }
    int turns = 0;
};

TEST(IdleAnimations, FiveOfTheGoalObjectsPlayInTheirTurnUntilTheResult) {
    DrawnBoard level({"N1"}, {.goals = "N1:5,O4:7"});
    std::vector<IdleCrow*> crows;
    for (int i = 0; i < 7; ++i) crows.push_back(&level.board().slotGroup->AddChild("Crow").Add<IdleCrow>());
    // Counts the crows with exactly this many turns, so a crow that played twice would be missing
    // from played(1).
    const auto played = [&](int turns) { return std::ranges::count(crows, turns, &IdleCrow::turns); };

    AnimationController::Instance().ProcessAnimation();
    level.app.Run(6.9);  // A calm second, and the two pauses of the first goal.
    EXPECT_EQ(played(0), 7);
    // The turn falls between 6.9 and 7.2 seconds, and just five of the seven crows may take it.
    level.app.Run(0.3);
    EXPECT_EQ(played(1), 5);

    // Once the result is set, 25 more seconds must bring no turn: a second one for the same crows
    // would lower the count, and a first one for the other two would raise it.
    level.game().isGameResult = true;
    level.app.Run(25);
    EXPECT_EQ(played(1), 5);
}

}  // namespace
}  // namespace hm
