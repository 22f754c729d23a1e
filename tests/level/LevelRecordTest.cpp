/*
 * Checks the text form of a level: how a record's fields are read into MapData and MapBoardData,
 * and how the model is written back. RecordWith makes a small valid record and replaces one field,
 * so each case depends on that field alone. The tests cover three outcomes: text that survives the
 * round trip, text that is ignored in favour of defaults, and text that throws LevelRecordError.
 * The last tests put records into the shared level list, which MapData reads when it is built from
 * a number.
 */
#include <gtest/gtest.h>

#include "level/MapData.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using Field = std::string ReqPacketSaveGameData::*;
constexpr Field kBoard = &PacketGameLevelData::board_data;
constexpr Field kDrop = &PacketGameLevelData::drop;
constexpr Field kWeights = &PacketGameLevelData::drop_block_prob;
constexpr Field kGoals = &PacketGameLevelData::collect_data;
constexpr Field kOptions = &PacketGameLevelData::map_mode;

// A bring-down level with a fixed generator at (0, 0) and a weighted one at (1, 0).
PacketGameLevelData RecordWith(Field field, std::string text, int gid = 7) {
    PacketGameLevelData record;
    record.gid = gid;
    record.game_mode = static_cast<int>(GoalTarget::BringDown);
    record.board_data = "R:G,R:GS";
    // Assigned last, so that a test of board_data replaces the default board. The other fields
    // keep that board, because drop entries are matched against its two generator cells.
    record.*field = std::move(text);
    return record;
}

std::string Rewritten(const std::string& cell, GoalTarget target = GoalTarget::BringDown) {
    // The cell's text is the whole board text, so it lands at (0, 0). The target matters because
    // some marks are written only for certain goals.
    return MapBoardData(RecordWith(kBoard, cell)).GetSlotInfoJsonFormat(0, 0, target);
}

TEST(LevelRecord, EveryMarkOfACellReachesItsLayer) {
    const std::string code = "N3H:G:DRL:O1:RB24:B2:J:MK:BDE:RAIL4507:SAFE:TN3:RBN05.2:YARN.1:WH:WV";
    // Cells run row by row, nine to a row. Ten cells come first, so the code is the cell with
    // index 10, which is (1, 1); the 0 at index 1 closes the cell (1, 0).
    const MapBoardData board(RecordWith(kBoard, "R,0,R,R,R,R,R,R,R,R," + code));
    const BoardPosition cell(1, 1);

    EXPECT_FALSE(board.slots(1, 0));
    EXPECT_EQ(board.chips[cell], 3);
    EXPECT_EQ(board.powerUps[cell], Powerup::ColorHBomb);
    EXPECT_EQ(board.blocks[cell], IBlockType::ChocolateJail);
    EXPECT_EQ(board.dropDirection[cell], DropDirection::Right);
    EXPECT_EQ(board.rescueGinerManSize[cell], RescueGingerManSize::Size2x4);
    // RAIL4507 holds two values: the next cell (4, 5) and the picture 07, which is checked below
    // as 7.
    EXPECT_EQ(board.dicRailNextPosition.at(cell), BoardPosition(4, 5));
    EXPECT_EQ((std::array{board.rockCandyTile[cell], board.railImage[cell], board.tunnel[cell], board.ribbon[cell],
                          board.knot[cell], board.clothButton[cell]}),
              (std::array{2, 7, 3, 5, 2, 1}));
    // The marks in the code already stand in the order of the writer, so the text must come back
    // unchanged.
    EXPECT_EQ(board.GetSlotInfoJsonFormat(1, 1, GoalTarget::BringDown), code);
}

TEST(LevelRecord, CellsAreWrittenInOneForm) {
    // On the left is what the reader accepts, on the right the one form that is written. Marks
    // that can't be used disappear, a colour is dropped where the special has none (N4W becomes
    // N0W), and of two competing marks one stays (G with GS gives GS).
    const std::pair<const char*, const char*> cases[] = {
        {"N-1", "R"},
        {"N0B", "N0B"},
        {"N4W", "N0W"},
        {"N2X", "N2"},
        {"E:J", "E:J"},
        {"O1", "R:O1"},
        {"O13.2:1", "O13.2:1"},
        {"O8.H2.T1", "O8.B2.T1"},
        {"O8.H2.X", "O8.H2"},
        {"R:RB33", "R"},
        {"0:WH", "0"},
        {"R:G:DDL", "R:G:DDL"},
        {"R:G:GS", "R:GS"},
        {"R:BDE:BDS", "R:BDS"},
        {"R:RAIL45", "R:RAIL45"},
        {"?:what", "R"},
        {"O6.3.2", "O6"},
        {"R:O6.3.2", "O6:O6.3.2"},
        {"O6:O6.3.2", "O6:O6.3.2"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(Rewritten(read), written) << read;
    // The BDS mark is kept for a bring-down level, but a score level is written without it.
    EXPECT_EQ(Rewritten("R:BDS", GoalTarget::Score), "R");
}

TEST(LevelRecord, BlockCodesAndKindsMapBothWays) {
    // Shortened and out-of-range forms have a kind too: O3.0 gives 2, and the unknown O99 gives 0,
    // the kind for no block.
    const std::pair<const char*, int> cases[] = {{"O2.3", 11},     {"O3.1", 3},   {"O8.H3.B2", 32}, {"O8.S2.T1", 46},
                                                 {"O11.3.H3", 59}, {"O13.0", 69}, {"O3.0", 2},      {"O99", 0}};
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(static_cast<int>(MapData::GetBlockTypeFromString(code)), kind) << code;

    int coded = 0;
    for (int number = 0; number < kBlockTypeCount; ++number) {
        const std::string code = MapData::GetBlockJsonFormat(IBlockType::None + number);
        if (code.empty()) continue;
        ++coded;
        EXPECT_EQ(MapData::GetBlockTypeFromString(code), IBlockType::None + number) << code;
    }
    // Kinds without a code are skipped above, so this count keeps the loop from passing because
    // codes have gone missing.
    EXPECT_EQ(coded, 66);
}

TEST(LevelRecord, OnlyExactChipCodesNameAKind) {
    // The match is strict here. N1W names no kind, although the cell reader accepts a colour
    // before W and drops it.
    for (const char* code : {"", "N", "N0", "N0H", "N7", "N1W", "N1HH", "X1"}) {
        EXPECT_EQ(MapData::GetChipTypeFromString(code), ChipType::None) << code;
    }
    EXPECT_EQ(MapDataDropBlock::FromCode("N6V"), (MapDataDropBlock{ChipType::VBomb, 6}));
    EXPECT_EQ(MapDataDropBlock::FromCode("N0R"), (MapDataDropBlock{ChipType::ChamelonChip, 0}));
}

TEST(LevelRecord, AWholeRecordSurvivesJsonAndTheModel) {
    PacketGameLevelData record{MapData()};
    EXPECT_EQ(record.drop + record.collect_data + record.map_mode + record.map_param, "");
    record.game_mode = static_cast<int>(GoalTarget::BringDown);
    record.move_count = 12;
    // Two cells take the place of the first two, so the board keeps its size; one cell too many
    // would make the record invalid. They also supply the generators at (0, 0) and (1, 0) that the
    // drop text below refers to.
    record.board_data.replace(0, 3, "R:G:BDS,R:GS");
    record.collect_data = "N0D:3,J:45";
    record.map_mode = "ReducingMoveCount:2,KeepShow:5,Prob:50/50/0";
    record.drop = "00=N1:0:0:N0D:0:0:0,GS|10=N1-30:N1H-5:N0W-1";
    record.drop_block_prob = "1,0,0,0,0,3";
    record.map_param = "Tutorial:3,4,4,4";

    // The null entry is skipped, so the list has one record.
    const auto list = ReadLevelList("[null," + WriteLevelRecord(record) + "]");
    ASSERT_TRUE(list && list->size() == 1);
    // The record goes from text to packet to model and back. Comparing the written texts covers
    // all the fields that are written.
    EXPECT_EQ(WriteLevelRecord(PacketGameLevelData(MapData(list->front()))), WriteLevelRecord(record));

    // One bad entry rejects the whole list: a gid must be a number, and 1e12 doesn't fit an int.
    for (const char* text : {"null", "{}", "[1]", "[{\"gid\":\"x\"}]", "[{\"gid\":1e12}]", "["}) {
        EXPECT_FALSE(ReadLevelList(text)) << text;
    }
}

TEST(LevelRecord, WhatTheReaderCannotUseLeavesTheDefaults) {
    const MapData goals(RecordWith(kGoals, "N1:20,bad,J:30"));
    // A goal that can't be read leaves its own place empty; the goals after it don't move up.
    EXPECT_TRUE(goals.collectBlocks[1].IsEmpty());
    EXPECT_EQ(goals.collectBlocks[2].GetCollectBlockType(), CollectBlockType::Jelly);

    // The unreadable second weight counts as 0, while the four weights that the text doesn't reach
    // keep their defaults of 25, 25, 0 and 0.
    EXPECT_EQ(MapBoardData(RecordWith(kWeights, "10,x")).GetDropBlockProbJsonFormat(), "10,0,25,25,0,0");
    // None of these leaves an entry: (4, 5) has no generator, (0, 0) isn't a weighted one, and
    // weights of -5 and 0 are not positive.
    for (const char* drop : {"NULL", "45=N1:N2", "GS|00=N1-5", "GS|10=N1--5:N2-0"}) {
        EXPECT_EQ(PacketGameLevelData(MapData(RecordWith(kDrop, drop))).drop, "") << drop;
    }

    PacketGameLevelData scoreLevel = RecordWith(kOptions, "KeepShow:5,Prob:50/50/0");
    scoreLevel.game_mode = static_cast<int>(GoalTarget::Score);
    // The 5 is not taken over, because this option is read only for a bring-down level.
    EXPECT_EQ(MapData(scoreLevel).keepShowBringDownObjectCount, 3);
}

TEST(LevelRecord, ABrokenRecordIsRejectedByLevelAndField) {
    const std::tuple<Field, const char*, std::vector<std::string>> cases[] = {
        {kBoard,
         "board_data",
         {PacketGameLevelData(MapData()).board_data + ",R", "R,,R", ":J", "N", "NX", "O2", "O13.x", "O11.1", "O8",
          "O2.68", "O3.-3", "O11.2147483647.H1", "R:", "R:D", "R:RBN1", "R:RAIL4", "R:TN", "R:O6.1"}},
        {kWeights, "drop_block_prob", {"1,1,1,1,1,1,1", "2000000000,2000000000", "1000001"}},
        {kDrop,
         "drop",
         {"GS|1", "GS|10:N1-1", "GS|10=N0D-1", "GS|10=N1", "GS|10=N1-2000000000:N2-2000000000", "00:N1",
          "00=0:0:0:0:0:0:0:0"}},
        {kGoals, "collect_data", {"N1:1,N2:1,N3:1,N4:1,N5:1"}},
        {kOptions, "map_mode", {"Prob:2000000000/1/1"}},
    };
    for (const auto& [field, key, texts] : cases) {
        for (const std::string& text : texts) {
            try {
                MapData{RecordWith(field, text)};
                // Reached only if the constructor didn't throw. An exception of another type isn't
                // caught here and fails the test as well.
                ADD_FAILURE() << "accepted " << text;
            } catch (const LevelRecordError& error) {
                EXPECT_TRUE(std::string(error.what()).starts_with(std::string("Level 7, ") + key + ":"))
                    << error.what();
            }
        }
    }
}

TEST(LevelList, KeepsTheFirstRecordOfANumberAndCountsEpisodesBelowTheTestLevels) {
    TestApp app;
    EXPECT_TRUE(MapData(5).isNewLevel);

    MapData::ReceiveServerGameData(std::vector{RecordWith(kGoals, "RB:3", 91), RecordWith(kGoals, "RB:9", 91),
                                               RecordWith(kGoals, "N0D:2", 20000)});
    // Level 91 is the first of episode 3, as 90 still belongs to episode 2. Level 20000 can be
    // loaded but doesn't raise the count.
    EXPECT_EQ(*MapData::MaxEpisode, 3);
    EXPECT_EQ(MapData(91).GetRescueGingerManCount(), 3);
    EXPECT_EQ(MapData(20000).GetBringDownCount(), 2);
    // A number that the list lacks gives the data of level 1 once a list has arrived; before that
    // it gave a new level.
    EXPECT_EQ(MapData(5).gid, 1);
    EXPECT_FALSE(MapData(5).isNewLevel);
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(90), 2);
}

TEST(LevelList, CopyAndPasteShowsTheCopyAndLeavesTheListAlone) {
    TestApp app;
    MapData::ReceiveServerGameData(std::vector{RecordWith(kGoals, "N1:1", 1), RecordWith(kGoals, "N2:2", 2)});
    const auto before = *MapData::dicServerGameData;
    // Loads the level from the shared list, as a change of level does.
    const auto changeLevel = [](int gid) { *MapData::main = MapData(gid); };
    changeLevel(2);

    MapData::CopyAndPasteGameData(2, 1, changeLevel);
    // The level shown keeps the number 2 but has the goal of level 1.
    EXPECT_EQ(MapData::main->gid, 2);
    EXPECT_EQ(MapData::main->GetCollectJsonFormat(), "N1:1");
    EXPECT_THROW(MapData::CopyAndPasteGameData(3, 1, changeLevel), std::out_of_range);
    EXPECT_TRUE(*MapData::dicServerGameData == before);
}

}  // namespace
}  // namespace hm
