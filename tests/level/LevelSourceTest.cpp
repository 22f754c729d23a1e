/*
 * Checks the compiler that turns a hand-written level source into a record. Source supplies a
 * valid frame of moves, stars and a nine-row board, and each test adds header lines or changes one
 * row. Row reads the record back through MapData, so the tests compare cells in their written
 * form.
 */
#include "level/LevelSource.h"

#include <gmock/gmock.h>

#include "level/MapData.h"

namespace hm {
namespace {

// A level of three rows at the bottom left, each three cells wide.
std::string Source(const std::string& header, const std::string& middleRow = ". . .") {
    std::string text = "moves 9  # a comment\nstars 1 2 3\n" + header + "\nboard\n";
    // Rows are written from the top, y = 8, downwards. Six closed rows leave y = 2, 1 and 0 for
    // the open cells, with middleRow at y = 1.
    for (int row = 0; row < 6; ++row) text += "- - - - - - - - -\n";
    for (const std::string& row : {std::string(". GS ."), middleRow, std::string(". . .")})
        text += row + " - - - - - -\n";
    return text;
}

std::string Row(const PacketGameLevelData& record, int y) {
    const MapData level(record);
    std::string text;
    for (int x = 0; x < 3; ++x) text += level.listBoardData.GetSlotInfoJsonFormat(x, y, level.target) + " ";
    return text;
}

TEST(LevelSource, ShorthandsAndImpliedMarksBecomeAFullRecord) {
    const auto record = CompileLevelSource(
        4, Source("goals N0D:2\ncolors 5\nkeep 1\nlet x O2.1:B2\ndrop 0,2 . N1B\nodds all N2-5\ntutorial 0,0 1,0",
                  "x:WV J O6.2.1"));
    // The source writes none of the G, BDS and BDE marks; the compiler adds them to the top and
    // bottom cells of this bring-down level.
    EXPECT_EQ(Row(record, 2), "R:G:BDS R:GS:BDS R:G:BDS ");
    EXPECT_EQ(Row(record, 1), "O2.1:B2:WV R:J O6:O6.2.1 ");
    EXPECT_EQ(Row(record, 0), "R:BDE R:BDE R:BDE ");
    EXPECT_EQ(record.drop, "02=0:N1B:0:0:0:0:0,GS|12=N2-5");
    EXPECT_EQ(record.drop_block_prob + " " + record.map_mode + " " + record.map_param,
              "25,25,25,25,25,0 KeepShow:1,Prob:33/33/34 Tutorial:0,0,1,0");
}

TEST(LevelSource, RailsGetTheirLinksAndPicturesFromTheirCorners) {
    // Only corners are given, and the cells between them are filled in. The first rail closes by a
    // neighbouring step from (0, 1) to (0, 0). The second ends two cells from its start, so it
    // says jump, and (0, 2) links back to (2, 2).
    const auto record = CompileLevelSource(1, Source("goals\nmarked\nrail 0,0 2,0 2,1 0,1\nrail 2,2 0,2 jump"));
    EXPECT_EQ(Row(record, 2), "R:RAIL2202 R:GS:RAIL0202 R:RAIL1202 ");
    EXPECT_EQ(Row(record, 1), "R:RAIL0009 R:RAIL0102 R:RAIL1112 ");
    EXPECT_EQ(Row(record, 0), "R:RAIL1010 R:RAIL2001 R:RAIL2111 ");
}

TEST(LevelSource, ASlipIsRefusedWithItsPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {Source(""), "\"goals\" is missing"},
        {Source("goals N9:1"), "line 3: \"N9:1\" is not a goal"},
        {Source("goals\nmovs 3"), "line 4: \"movs\" is not a key"},
        {Source("goals\ndrop 0,0 N1"), "is not a G cell"},
        {Source("goals\nrail 0,0 1,1 jump"), "not in a straight line"},
        {Source("goals", ". ."), "line 12"},
        {Source("goals", ". B3 ."), "\"B3\" means nothing in cell 1,1"},
        {Source("goals", ". O2.4 ."), "\"O2.4\" means nothing"},
    };
    for (const auto& slip : cases) {
        EXPECT_THAT([&] { CompileLevelSource(1, slip.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(slip.second)));
    }
}

}  // namespace
}  // namespace hm
