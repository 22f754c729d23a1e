/*
 * Drives the level editor as a user would, by pressing named palette keys and clicking or dragging
 * over board cells, then compares two independent results: the text the record holds for a cell
 * and the pictures the cell shows. The table-driven cases share one editor, so they put the cell
 * and palette back after each row. Other cases save the map to a packet, build a new map from it
 * and reopen the level, which shows what survives a save. The last one does this after many random
 * strokes. Widget names give a cell as row x column, while the code calls take x before y, so
 * "0x2" is (2, 0).
 */
#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "editor/Editor.h"
#include "editor/LevelChecks.h"
#include "editor/palette/MapToolSelectObject.h"
#include "editor/sections/SectionButtons.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/events/EventTrigger.h"

namespace hm {
namespace {

using testing::ElementsAre;

// Looks the board up at each call, so a caller reads the current map even after the contents of
// MapData::main have been replaced.
MapBoardData& Board() { return MapData::main->listBoardData; }

// Runs short scripts against one cell, (4, 4) unless told otherwise. Each test gets its own
// editor, but everything done within one test adds up.
class Painting : public testing::Test {
protected:
    // "." paints the cell, "!" clears it with the right button, and anything else is pressed.
    void Do(std::string_view steps, BoardPosition cell = {4, 4}) {
        // Steps are split at white space, so a name that contains a space is written with an
        // underscore: "Point_4,4" presses the widget that FindWidget knows as "Point 4,4".
        std::istringstream words{std::string(steps)};
        for (std::string step; words >> step;) {
            if (step == "." || step == "!") {
                editor.Paint(cell.x, cell.y, step == "." ? MouseButton::Left : MouseButton::Right);
            } else {
                editor.Press(step);
            }
        }
    }

    // The path must exist, because the result of the lookup is used at once. A point that is not
    // on offer is still in the scene, with its image switched off.
    static bool Offered(std::string_view path) { return FindWidget(path)->Get<Image>()->Enabled(); }

    Editor editor{std::vector{Editor::Record(1)}};
};

// Most tools toggle: "J . ." paints jelly and takes it off again, leaving "R". Obstacles can need
// an extra click: over O2.1, the first click with O4 just removes O2.1, the second places O4 and a
// third leaves it there.
TEST_F(Painting, PaletteKeysEditTheRecordAndThePicturesAlike) {
    struct Case {
        // The two expectations list their parts in different orders, as in "R:B2:J:MK" against "J
        // MK B2". They can also differ in content: the tutorial mark is a picture that the cell's
        // code does not carry, and a goal code such as RB24 is in the code but not among the
        // pictures.
        const char *steps, *code, *pictures;
    };
    // A rail needs two clicks and a piece: "Rail . 4x5 ImgRail RI7 ." starts at (4, 4), points at
    // row 4, column 5 and gives "RAIL5407", that is x 5, y 4 and piece 07. Broken off at any
    // earlier step, it leaves the cell as "R".
    const Case cases[] = {
        {"@Slot SLOT .", "0", ""},
        {"@Slot B1 . B2 . J . MK .", "R:B2:J:MK", "J MK B2"},
        {"@Slot B1 . . J . . MK . .", "R", ""},
        // An absent cell keeps what it held but its rock candy, and takes only tiles, walls, marks and figures.
        {"@Slot B2 . J . SLOT .", "0:J", ""},
        {"@Slot SLOT . J . @Obstacle WH . WV .", "0:J:WH:WV", "J WH WV"},
        {"@Slot SLOT . MK . @Direction Safe . Tutorial . @Collect Goal_0 GoalCodes/RB RB24 . @Slot SLOT .",
         "R:RB24:MK:SAFE", "MK Tutorial Safe"},
        {"@Block N3H .", "N3H", "N3H"},
        {"@Block N0D . E .", "E", "E"},
        {"@Block N1 . BlockPanel/Eraser .", "R", ""},
        {"@Obstacle O1 . @Block N2 .", "N2:O1", "N2 O1"},
        {"@Obstacle O4 . @Block N2 .", "N2", "N2"},
        {"@Obstacle O4 . @Block Eraser .", "O4", "O4"},
        {"@Obstacle O2.1 . O4 .", "R", ""},
        {"@Obstacle O2.1 . O4 . . .", "O4", "O4"},
        {"@Obstacle WH . WV . .", "R:WH", "WH"},
        {"@Obstacle O8 O8.S2.T1 .", "O8.S2.T1", "O8.S2.T1"},
        {"@Obstacle O11 O11.4.H2 .", "O11.4.H2", "O11.4.H2"},
        {"@Direction DR .", "R:DR", "DR"},
        {"@Direction DU GroupDirection3/Lock . GroupDirection3/Lock", "R:DUL", "DU"},
        {"@Direction G . GS .", "R", ""},
        {"@Direction G . GS . . Safe .", "R:GS:SAFE", "GS Safe"},
        {"@Direction ImgTunnel TN1 . TN5 . .", "R:TN5", "TN5"},
        {"@Direction ImgRibbon RBN03 . KNOT.2 .", "R:RBN03", "RBN03"},
        {"@Obstacle O4 . @Direction ImgRibbon RBN02 . KNOT.2 .", "R:RBN02.2", "RBN02 KNOT.2"},
        {"@Direction ImgYarn CBTN.1 . YARN . CBTN.3 .", "R:YARN.3", "YARN CBTN.3"},
        {"@Direction ImgYarn YARN . CBTN.3 . YARN .", "R", ""},
        {"@Direction ImgYarn YARN . @Obstacle O9 .", "O9", "O9"},
        {"@Direction Rail . 4x5 ImgRail RI7 .", "R:RAIL5407", "RI7 (5,4)"},
        {"@Direction Rail . 4x5 .", "R", ""},
        {"@Direction Rail . .", "R", ""},
        {"@Direction Rail . Safe", "R", ""},
        {"@Collect Goal_0 GoalCodes/RB RB24 .", "R:RB24", ""},
        // Ways in which a cell could come to show one thing and hold another.
        {"@Direction BDS . BDE .", "R:BDE", "BDE"},
        {"@Block N5B . @Obstacle O2.2 . Eraser .", "R", ""},
        {"@Slot J . @Block N1 . @Direction DL . G . @Slot SLOT . .", "N1:G:DL:J", "J N1 DL G"},
        {"@Direction Rail . 4x5 @Slot SLOT .", "0", ""},
        {"@Slot MK . @Direction DL . Safe . Tutorial . GateEnter . G . !", "R", ""},
        {"@Obstacle O4 . O8 . O13 . O11 .", "O4", "O4"},
    };
    for (const Case& c : cases) {
        // Names the steps in a failure message, since all rows fail at the same source lines.
        SCOPED_TRACE(c.steps);
        Do(c.steps);
        EXPECT_EQ(Editor::Code(4, 4), c.code);
        EXPECT_EQ(Editor::Pictures(4, 4), c.pictures);
        // The next row starts on the same cell with the same editor, so this has to undo
        // everything, an absent cell included: the first row ends at "0" and the second expects to
        // paint on a present cell.
        Do("! @Direction Safe @Drop Level DropdownList/Item_1 Previous");
    }
}

// What an absent cell held stays hidden; of what is painted on it, it shows jelly, milk, walls and the tutorial and
// safe marks, and refuses the rest. Once present again, it shows all that it holds.
TEST_F(Painting, AnAbsentCellShowsWhatIsPaintedOnIt) {
    struct Case {
        // Pictures are compared twice, before and after the cell is made present again. The code
        // is read after that, when it tells what the cell really held.
        const char *steps, *whileAbsent, *code, *oncePresent;
    };
    const Case cases[] = {
        {"@Slot SLOT . J . MK .", "J MK", "R:J:MK", "J MK"},
        {"@Slot SLOT . @Obstacle WH . WV . @Slot J .", "J WH WV", "R:J:WH:WV", "J WH WV"},
        {"@Slot SLOT . @Obstacle WV . . WH . @Slot MK . .", "WH", "R:WH", "WH"},
        {"@Slot SLOT . @Direction Tutorial . Safe .", "Tutorial Safe", "R:SAFE", "Tutorial Safe"},
        {"@Slot SLOT . @Direction Tutorial . . Safe . .", "", "R", ""},
        {"@Slot SLOT . B1 . @Block N3 . @Obstacle O4 . O1 . @Direction DR . G . BDS . GateEnter . Rail . "
         "ImgTunnel TN1 . ImgRibbon RBN01 . ImgYarn YARN .",
         "", "R", ""},
        // The first click shows what the cell held hidden, and does not take it away unseen.
        {"@Block N3 . @Slot J . @Obstacle WH . @Direction Safe . Tutorial . @Slot SLOT . J . @Obstacle WH .", "J WH",
         "N3:J:SAFE:WH", "J N3 Tutorial Safe WH"},
        {"@Direction ImgRibbon RBN01 . @Slot SLOT . @Obstacle WV . @Direction Tutorial . .", "WV", "R:RBN01:WV",
         "RBN01 WV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Do(c.steps);
        // Stops the whole test if the steps left the cell present, because the final SLOT click
        // would then remove the cell instead of bringing it back.
        ASSERT_TRUE(Editor::Manager().SlotAt({4, 4}).IsNull());
        EXPECT_EQ(Editor::Pictures(4, 4), c.whileAbsent);
        Do("@Slot SLOT .");
        EXPECT_EQ(Editor::Code(4, 4), c.code);
        EXPECT_EQ(Editor::Pictures(4, 4), c.oncePresent);
        Do("! @Direction Safe @Drop Level DropdownList/Item_1 Previous");
    }
}

// The tutorial marks are the only thing on an absent cell that a record keeps.
TEST_F(Painting, AnOpenedLevelShowsNothingOnItsAbsentCells) {
    // Two marks are needed to tell the cases apart: (4, 4) is absent and (0, 0) is present, and
    // both are marked in that order.
    Do("@Slot SLOT . @Direction Tutorial .");
    Do("Tutorial .", {0, 0});
    // The packet is a copy taken before the map is overwritten. Assigning through the pointer
    // keeps MapData::main itself in place for whatever refers to it.
    const PacketGameLevelData record(*MapData::main);
    *MapData::main = MapData(record);
    // Replacing the data does not redraw the board by itself, so the level is reopened before any
    // pictures are read.
    Editor::Manager().ChangeLevel();

    // Both positions are still in the record, in the order they were painted, though the next
    // check finds no picture on the absent cell.
    EXPECT_EQ(Board().GetMapParamJsonFormat(), "Tutorial:4,4,0,0");
    EXPECT_EQ(Editor::Pictures(4, 4) + "|" + Editor::Pictures(0, 0), "|Tutorial");
    // The mark is held but hidden, so this click has to reveal it. Treating it as an ordinary
    // toggle would remove a mark the user cannot see.
    Do("@Direction Tutorial .");
    EXPECT_EQ(Editor::Pictures(4, 4), "Tutorial");
}

// The drag reports about twenty positions over three cells, so several fall on the same cell. As a
// second click with J removes the jelly, painting at every report would leave the result to
// chance.
TEST_F(Painting, AStrokePaintsEachCellOnce) {
    editor.Press("J");
    Drag(editor.app, ScreenCenter(*FindWidget("0x0")), ScreenCenter(*FindWidget("0x2")), 20);
    // The fourth cell is included to show that the stroke stops where the drag does.
    EXPECT_THAT(Board().GetBoardJsonFormat(GoalTarget::Score), testing::StartsWith("R:J,R:J,R:J,R,"));
    // A cell already painted by the stroke can be cleared and painted again, so the once-only rule
    // ends with the stroke.
    Do("! .", {2, 0});
    EXPECT_EQ(Editor::Code(2, 0), "R:J");
}

TEST_F(Painting, NumberChocolatesTutorialMarksAndGatesKeepTheirOrderAndLimit) {
    // The three cells are numbered 1, 2 and 3 in the order they are painted. Erasing the middle
    // one closes the gap, so the cell at column 2 goes from 3 to 2 in both code and picture.
    editor.Press("@Obstacle O13 O13.2 0x0 0x1 0x2 Eraser 0x1");
    EXPECT_EQ(Editor::Code(2, 0), "O13.2:2");
    EXPECT_EQ(Editor::TextOf("0x2/O13.2"), "2");

    // At most two tutorial marks are held. 1x0 and 1x1 fill both places, 1x2 is refused, the
    // second click on 1x0 frees the first place and 1x3 takes it, which gives "3,1,1,1".
    editor.Press("@Direction Tutorial 1x0 1x1 1x2 1x0 1x3 GateEnter 2x0 2x1");
    EXPECT_EQ(Board().GetMapParamJsonFormat(), "Tutorial:3,1,1,1");
    // There is one entrance gate, so painting the second cell takes it away from the first.
    EXPECT_EQ(Editor::Pictures(0, 2) + "|" + Editor::Pictures(1, 2), "|GateEnter");
}

TEST_F(Painting, GeneratorRowsFollowTheirCells) {
    editor.Press("@Direction G 8x0 8x1 8x2");
    const GameObject& rows = *FindWidget("GeneratorMenu/Rows");
    // Selects a drop in the third generator's row. The first generator is then removed, so the
    // selection has to follow its generator to number 2 and not stay at a row position.
    Click(editor.app, *rows.Child(2).Find("Drop 1"));
    editor.Paint(0, 8, MouseButton::Right);
    EXPECT_EQ(rows.ChildCount(), 2);
    EXPECT_EQ(Editor::TextOf("8x2/G"), "2");
    EXPECT_EQ(FindWidget("8x2/G")->GetInChildren<Text>()->color, kEditorRed);

    // The key reaches the selected drop by way of the device, so frames must pass before the
    // result is read. In "28=0:N3:0:0:0:0:0", 28 is x 2, y 8, and "Drop 1" is the second of seven
    // entries. The other generator has nothing set and is not written.
    editor.app.device.TapKey(CharacterKey('3'));
    editor.app.Step(2);
    EXPECT_EQ(Board().GetGeneratorDropJsonFormat(), "28=0:N3:0:0:0:0:0");
    // With Star_1 chosen, a number key no longer changes the drop.
    editor.Press("Star_1");
    editor.app.device.TapKey(CharacterKey('5'));
    editor.app.Step(2);
    EXPECT_EQ(Board().GetGeneratorDropJsonFormat(), "28=0:N3:0:0:0:0:0");
    editor.Press("Chips/RA");
    EXPECT_EQ(Board().GetGeneratorDropJsonFormat(), "");
}

TEST_F(Painting, AnAbsentCellKeepsItsGeneratorNumberAndRow) {
    // Going back to the generator tool at the end shows its rows again. The absent cell still
    // counts, so 8x2 keeps number 3 instead of moving up to 2.
    editor.Press("@Direction G 8x0 8x1 8x2 @Slot SLOT 8x1 @Direction G");
    EXPECT_EQ(FindWidget("GeneratorMenu/Rows")->ChildCount(), 3);
    EXPECT_EQ(Editor::TextOf("8x2/G"), "3");
    editor.Press("@Slot SLOT 8x1");
    EXPECT_EQ(Editor::TextOf("8x1/G"), "2");
}

TEST_F(Painting, SectionsAreOfferedOnlyWhereTheyFit) {
    editor.Press("Moving");
    // The lists are set by index: 2 means three cells wide and 1 means two high. That is the "32"
    // at the end of the moving text and, at 50 units a cell, the 150 by 100 of the back panel.
    Choose(editor.app, "WidthList", 2);
    Choose(editor.app, "HeightList", 1);
    EXPECT_FALSE(Offered("MovingPoints/Point 6,4"));
    editor.Press("MovingPoints/Point_4,4");
    EXPECT_EQ(Board().GetMovingJsonFormat(), "4464:32");
    // Three columns from 2 reach column 4, which the placed section holds. Starting at column 1,
    // the section ends at column 3 and fits.
    EXPECT_FALSE(Offered("MovingPoints/Point 2,5"));
    EXPECT_TRUE(Offered("MovingPoints/Point 1,5"));
    const auto& placed = *FindWidget("MovingPoints/Point 4,4")->Get<MapToolMovingButton>();
    EXPECT_EQ(placed.SelectedBackPanel->Size(), Vec2(150, 100));
    EXPECT_EQ(placed.RectTDirectionGroup->transform().LocalPosition().x, 100);

    // Point 1,5 was free a moment ago, so it is the change of tool that withdraws it. Point 5,5 is
    // refused because it falls within the new rotation.
    editor.Press("Rotation InGrid/Point_4,4");
    EXPECT_FALSE(Offered("MovingPoints/Point 1,5"));
    EXPECT_FALSE(Offered("InGrid/Point 5,5"));
    EXPECT_TRUE(Offered("InGrid/Point 6,4"));
    // Index 1 makes the rotation three cells wide. Two-wide rotations go on InGrid points and
    // three-wide ones on InCell points, so 6,4 disappears from the first set though its cells are
    // still free.
    Choose(editor.app, "SizeList", 1);
    EXPECT_FALSE(Offered("InGrid/Point 6,4"));
    EXPECT_FALSE(Offered("RotationPoints/InCell/Point 5,5"));
    editor.Press("Clockwise RotationPoints/InCell/Point_6,4");
    EXPECT_EQ(Board().GetRotaitonJsonFormat(), "44:2C,64:3R");

    // Making one cell absent removes the moving section and the rotation that cover it. The
    // rotation at 6,4 does not reach column 4 and stays.
    editor.Press("SLOT 4x4");
    EXPECT_EQ(Board().GetMovingJsonFormat() + Board().GetRotaitonJsonFormat(), "64:3R");
    EXPECT_FALSE(placed.IsSelected());
}

TEST(EditorPalette, AModifierKeySearchesInsteadOfPicking) {
    Editor editor(std::vector{Editor::Record(1)});
    editor.Press("@Obstacle");
    // No key-up is sent, so Shift counts as held for all presses that follow.
    editor.app.device.Send({.type = DeviceEvent::Type::KeyDown, .key = Key::Shift});
    editor.app.Step();
    // Without a search address this press opens nothing, which is why just two pages are expected
    // below. It must not pick the tool either.
    editor.Press("O2.1");
    editor.app.device.storage.settings["LevelSearchURL"] = "https://search.test";
    editor.Press("O2.1 @Collect Goal_0 GoalCodes/O8.2");

    // The part after the dot is dropped, so O2.1 and O8.2 are searched as O2 and O8.
    const std::string page = "https://search.test/Publish/Quorvane/MapToolSearcher/blockTypeSearch.php?searchType=";
    EXPECT_THAT(editor.app.device.system.openedUrls,
                ElementsAre(page + "obs&blockType=O2&isMobile=1", page + "collect&blockType=O8&isMobile=1"));
    // Joined so that one comparison shows that neither the palette selection nor the goal was set.
    EXPECT_EQ(Editor::Manager().SelectedSpriteKey + MapData::main->collectBlocks[0].blockType, "");
}

// What a record is known not to carry is left out: the save says so instead.
TEST_F(Painting, RandomEditingShowsWhatASavedLevelShows) {
    std::vector<std::pair<Ref<MapToolSelectObject>, Ref<GameObject>>> entries;
    for (auto* panel : SceneRoot().GetAllInChildren<MapToolSelectObject>(true)) {
        for (auto* entry : panel->layoutGroup->GetAllInChildren<EventTrigger>()) {
            const std::string& key = entry->gameObject().name;
            if (key.starts_with("Gate") || key.starts_with("RI") || key == "Tutorial") continue;
            const bool isRare = key.size() > 4 || key.starts_with('N');
            // An entry is listed once or five times to weight the random choice. J and WH come up
            // five times as often as N3H or O8.S2.T1, which keeps the many variants from crowding
            // out the plain tools.
            entries.insert(entries.end(), isRare ? 1 : 5, {panel, entry->gameObject()});
        }
    }
    // Cells are read in the order of kAllBoardPositions, so an index into one view is the same
    // cell in another and in that list.
    const auto view = [] {
        std::vector<std::string> cells;
        for (const BoardPosition cell : kAllBoardPositions) cells.push_back(Editor::Pictures(cell.x, cell.y));
        return cells;
    };

    // The seed is fixed and the standard defines this generator exactly, so a failing round can be
    // repeated.
    std::minstd_rand random(7);
    MapData::main->target = GoalTarget::BringDown;
    // The map is not reset between rounds, so later rounds edit what earlier ones saved and
    // reopened.
    for (int round = 0; round < 30; ++round) {
        for (int stroke = 0; stroke < 25; ++stroke) {
            const auto& [panel, entry] = entries[random() % entries.size()];
            panel->SelectItem(*entry);
            for (int i = 0; i < 2; ++i) {
                // Fifty taps fall on nine cells in each round, so tools often meet what others
                // left behind.
                const int x = int(random() % 3), y = int(random() % 3);
                editor.app.device.Tap(ScreenCenter(*Editor::Manager().SlotAt({x, y}).objParent),
                                      random() % 20 == 0 ? MouseButton::Right : MouseButton::Left);
                editor.app.Step(2);
            }
        }
        Editor::Manager().OnSelectItem(MenuType::Drop, "");
        auto shown = view();
        // Everything about the live level is gathered before the map is replaced: the pictures,
        // the number of figures and the list of parts the save says it will lose.
        const int figures = Editor::Manager().ObjParentRescueGingerMan->ChildCount();
        const auto lost = PartsWithoutRecord(*MapData::main);
        const bool losesFigures = std::ranges::count(lost, "figures on absent cells");
        const bool losesMarks = std::ranges::count(lost, "walls, jelly, milk and safe marks on absent cells");
        for (std::size_t i = 0; i < shown.size(); ++i) {
            std::string& pictures = shown[i];
            // Present cells must come back exactly as shown. An absent cell with pictures is
            // allowed to lose them, provided the loss was announced and the pictures are of the
            // five kinds named; its expected view is then emptied.
            if (Board().slots[kAllBoardPositions[i]] || pictures.empty()) continue;
            ASSERT_TRUE(losesMarks) << pictures;
            ASSERT_THAT(pictures, testing::MatchesRegex("((J|MK|Safe|WH|WV) ?)+"));
            pictures.clear();
        }
        const PacketGameLevelData record(*MapData::main);

        *MapData::main = MapData(record);
        Editor::Manager().ChangeLevel();
        ASSERT_EQ(view(), shown) << record.board_data;
        const int figuresAfter = Editor::Manager().ObjParentRescueGingerMan->ChildCount();
        if (losesFigures) {
            // The warning must be true as well as present: if it was given, figures really are
            // lost, and otherwise the count stays the same.
            ASSERT_LT(figuresAfter, figures);
        } else {
            ASSERT_EQ(figuresAfter, figures);
        }
    }
}

}  // namespace
}  // namespace hm
