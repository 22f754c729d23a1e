/*
 * Photographs the level editor and a few test scenes. A table gives a name, a list of clicks and a
 * scene, and one function replays a row: it registers the editor's content, loads the scene,
 * clicks the paths in turn and lets the result settle. A new picture therefore usually needs just
 * a new row.
 */
#include <sstream>

#include "content/editor/EditorContent.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Templates.h"
#include "screens/Shots.h"

namespace hm {
namespace {

struct Script {
    const char* name;
    const char* clicks;  // paths, with "_" for a space; a cell is its row, "x" and its column
    const char* scene = kEditorScene;
};

constexpr Script kScripts[] = {
    {"slot", ""},
    {"moving", "Moving MovingPoints/Point_2,5 Down MovingPoints/Point_6,6"},
    {"rotating", "Rotation InGrid/Point_3,3 SizeList DropdownList/Item_1 Clockwise RotationPoints/InCell/Point_6,5"},
    {"drop", "Tabs/Drop"},
    {"generators", "Tabs/Direction G 7x1 7x2 Drop_0 Chips/N1H Drop_2 Chips/N0W"},
    {"weighted-generators", "Tabs/Direction GS 4x3 4x4 4x5"},
    {"marks",
     "Tabs/Direction BDS 4x4 BDE 2x4 GateEnter 4x3 GateExit 2x3 Safe 3x5 4x4 Tutorial 3x3 3x4 DR 5x3 "
     "GroupDirection2/Lock DL 5x4"},
    {"rails", "Tabs/Direction Rail 3x3 3x4 3x4 4x4 4x4 4x3 4x3 3x3 ImgRail RI8 RI10 3x3 RI11 3x4"},
    {"tunnels", "Tabs/Direction ImgTunnel TN6 TN5 4x3 TN1 4x4 TN3 4x5 TN2 3x5"},
    {"ribbons", "Tabs/Direction ImgRibbon RBN09 4x3 RBN01 4x4 RBN03 4x5 RBN08 3x5 KNOT.2 4x4"},
    {"yarn", "Tabs/Direction ImgYarn YARN 4x3 4x4 4x5 CBTN.1 4x3 CBTN.3 4x5"},
    {"block", "Tabs/Block N1H 4x3 N5B 4x4 E 3x3 N0W 4x5"},
    {"digging", "Tabs/Obstacle WH 4x4 WV 4x4 O8 O8.G2.T1 3x3"},
    {"drinks", "Tabs/Obstacle O11 O11.2.H3 4x4"},
    {"numbers", "Tabs/Obstacle O13 O13.0 4x3 O13.4 4x4 4x5"},
    {"pastry-bag", "Tabs/Obstacle O6 4x4"},
    {"mode", "Game_mode DropdownList/Item_2 Tabs/Mode 0R"},
    {"collect", "Tabs/Collect Goal_3 GoalCodes/RB RB24 6x2 RB21 3x5 Count_3"},
    {"level-list", "Level"},
    {"options", "Options Copy"},
    {"console", "Options Console"},
    {"save", "Save"},
    {"level-test", "", "LevelTestTool"},
    {"animator-test", "", "TestAnimator"},
    {"font-test", "", "TestPerformance"},
    {"store-test", "", "AppstoreTestScene"},
};

void Follow(Tour& tour, const Script& script) {
    // Replaces the window size that was chosen on the command line, so editor pictures are 1280 by
    // 960 whatever --size says.
    tour.device.windowSize = {1280, 960};
    RegisterEditorContent();
    Scenes::Load(script.scene);
    tour.Wait(1);
    // Splits at white space, which is why a space inside a path is written as "_":
    // "DropdownList/Item_1" is clicked as "DropdownList/Item 1". With no clicks the loop is
    // skipped and the picture shows the scene as loaded.
    std::istringstream words(script.clicks);
    for (std::string path; words >> path;) {
        std::ranges::replace(path, '_', ' ');
        tour.Click(path);
    }
    tour.Wait(0.8);
}

}  // namespace

Shots EditorShots() {
    Shots shots;
    for (const Script& script : kScripts) {
        // Capturing by reference is sound here because it refers to an element of kScripts, which
        // lasts as long as the program.
        shots.push_back({std::string("editor-") + script.name, [&script](Tour& tour) { Follow(tour, script); }});
    }
    return shots;
}

}  // namespace hm
