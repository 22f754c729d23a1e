/*
 * Builds the palette of the map editor: a badge for the chosen item, a strip of tabs, and a panel
 * of tiles for each tab. BuildPalette walks kTabs and calls the build function of each row, which
 * puts its select component on the panel through SelectPanel and adds tiles through Entries. Lists
 * that belong to a single entry become hidden areas, made by SubPanel and kept in fields of the
 * tab's component. The code just creates and wires objects; later changes come from the
 * components' own handlers, with the MapToolManager as the shared object that learns of a tab
 * switch.
 */
#include <fmt/core.h>

#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "editor/MapToolManager.h"
#include "editor/palette/PaletteTabs.h"
#include "platform/widgets/events/EventTrigger.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;

constexpr int kColumns = 7;
// The step from one row of tiles to the next, so n * kRow is the top of row n, counted from 0, and
// also the height taken by n rows with their gaps.
constexpr float kRow = kTileSize.y + kGap;
constexpr float kBelowCaption = 22;
// Room for a drop entry with its lock below it. The lock starts at kTileSize.y + 4 and is 22 high,
// and the Direction tab starts its other entries at this height.
constexpr float kDirectionsHeight = 106;

// The name serves twice, as the caption of the toggle and as the start of the panel's name: "Drop"
// gives "DropPanel". BuildPalette also compares `build` to recognise the Slot tab.
struct Tab {
    const char* name;
    float width;
    void (*build)(GameObject& panel, MapToolManager& manager);
};

// In the order of `MenuType`.
constexpr Tab kTabs[] = {{"Drop", 56, BuildDropTab},           {"Slot", 52, BuildSlotTab},
                         {"Direction", 82, BuildDirectionTab}, {"Block", 58, BuildBlockTab},
                         {"Obstacle", 80, BuildObstacleTab},   {"Mode", 58, BuildModeTab},
                         {"Collect", 66, BuildCollectTab}};

// A tile that can be selected. The EventTrigger is added bare: no handler is attached here.
GameObject& Entry(GameObject& parent, const std::string& key) {
    GameObject& entry = Tile(parent, key);
    Brighten(entry.Add<Selectable>());
    entry.Add<EventTrigger>();
    return entry;
}

// Makes a new grid at `y` on every call, so a tab can stack several blocks with different column
// counts. They all bear the name "Grid"; use the returned reference to look up an entry by its
// key.
GameObject& Entries(GameObject& parent, float y, const KeyList& keys, int columns = kColumns) {
    GameObject& grid = TileGrid(parent, "Grid", y, columns);
    for (const std::string& key : keys) Entry(grid, key);
    return grid;
}

// The entries go under its `layoutGroup`.
template <class Panel>
Panel& SelectPanel(GameObject& object, MenuType tab) {
    auto& panel = object.Add<Panel>();
    panel.menuType = tab;
    panel.layoutGroup = Fill(object, "Entries");
    // The frame is 4 larger than a tile both ways, and it is created after the entries so that it
    // lies over them.
    panel.ObjSelectedObject = Node(object, "Selection", {0, 0, kTileSize.x + 4, kTileSize.y + 4});
    // The frame covers the chosen tile, so it must let the pointer through to the tile below.
    Plate(*panel.ObjSelectedObject, kAccent, "EditorFrame").raycastTarget = false;
    return panel;
}

// A hidden area from `top` down, under a rule and a caption.
GameObject& SubPanel(GameObject& panel, const char* name, const char* caption, float top) {
    // The area begins where its content does, and the rule and caption hang above it at negative
    // heights, so they hide together with it. For a `top` of 100 the area starts at 136, the rule
    // at 106 and the caption at 114.
    GameObject& area = Fill(panel, name, {.top = top + 14 + kBelowCaption});
    Node(area, "Rule", {0, -kBelowCaption - 8, kPanelWidth, 1}).Add<Image>().color = kControl;
    Caption(area, caption, 0, -kBelowCaption, kPanelWidth);
    area.SetActive(false);
    return area;
}

// Puts a select component on the area itself, so the sub list has its own entries group and its
// own selection frame, apart from those of the tab. Returns the area, ready to be stored in the
// tab's field.
template <class List>
GameObject& SubList(GameObject& area, MenuType tab, const KeyList& keys, int columns = kColumns) {
    Entries(*SelectPanel<List>(area, tab).layoutGroup, 0, keys, columns);
    return area;
}

void BuildDropDirections(MapToolSelectObjectTabDirection& tab) {
    // The index ties a key to its icon slot and to its lock, and it is not checked here: kDropKeys
    // must not be longer than ImageDropIcons.
    for (int i = 0; const std::string_view key : kDropKeys) {
        const Box box{(kTileSize.x + kGap) * float(i), 0, kTileSize.x, kDirectionsHeight};
        GameObject& group = Node(*tab.layoutGroup, fmt::format("GroupDirection{}", i), box);
        tab.ImageDropIcons[std::size_t(i)] = Entry(group, std::string(key));
        // `i` is captured by value because the loop goes on changing it. The handler is told which
        // lock changed, not its new state.
        Latch(group, "Lock", {0, kTileSize.y + 4, kTileSize.x, 22},
              {&tab, [&tab, i](bool) { tab.OnValueChangedDropLock(i); }});
        ++i;
    }
}

// Walks the block kinds in the order of the enum and keeps the digging ones, so a new digging kind
// below kBlockTypeCount appears in the list without a change here.
KeyList DigKeys() {
    KeyList keys;
    for (IBlockType kind = IBlockType::None; int(kind) < kBlockTypeCount; kind = kind + 1) {
        if (IsDigging(kind)) keys.push_back(MapData::GetBlockJsonFormat(kind));
    }
    return keys;
}

void BuildPastryBagParameters(GameObject& area, MapToolSelectObjectObstacle& tab) {
    // The titles set the number of pairs, so InputFieldParams needs at least as many places. A
    // pair starts every 220: title at 0 to 100, field at 104 to 168, the next title at 220.
    for (std::size_t i = 0; i < tab.TextTitleParams.size(); ++i) {
        const float x = 220 * float(i);
        tab.TextTitleParams[i] = Label(area, "", {x, 0, 100});
        tab.InputFieldParams[i] = NumberField(area, "Parameter", {x + 104, 0, 64}, 2);
    }
    tab.MapToolSubParamList = area;
}

// The picture and the text start empty; the manager receives both, and the badge around them, to
// fill in the chosen item. The picture of 34 leaves a rim of 3 inside the well of 40.
void BuildBadge(GameObject& desk, MapToolManager& manager) {
    Label(desk, "Paint with", {794, 88, 80}, {14, kFaintInk});
    GameObject& badge = Node(desk, "Badge", {876, 84, 290, 40});
    Plate(Node(badge, "Well", {0, 0, 40, 40}), kControl);
    manager.ObjSelectedItemInfo = badge;
    manager.ImageSelectedItemInfo = Picture(badge, "", {3, 3, 34, 34});
    manager.TextSelectedItemInfo = Label(badge, "", {50, 0, 240, 40});
}

}  // namespace

void BuildPalette(GameObject& desk, MapToolManager& manager) {
    BuildBadge(desk, manager);
    GameObject& palette = Node(desk, "Palette", {792, 128, 476, 764});
    auto& menu = palette.Add<MapToolMainMenu>();
    GameObject& tabs = Node(palette, "Tabs", {0, 0, 476});
    auto& group = tabs.Add<ToggleGroup>();
    GameObject& sheet = Plate(Fill(palette, "Sheet", {.top = kControlHeight + 4}), kPanel).gameObject();

    float x = 0;
    for (const Tab& tab : kTabs) {
        GameObject& panel = Fill(sheet, fmt::format("{}Panel", tab.name), Insets::All(10));
        // Panels start hidden, and a panel is handed to OnSelectMainMenuTab once its toggle comes
        // on.
        panel.SetActive(false);
        tab.build(panel, manager);
        // A toggle also reports being switched off. Without the test, leaving a tab would select
        // the panel that is being left.
        const auto show = [&manager, &panel](bool isOn) {
            if (isOn) manager.OnSelectMainMenuTab(panel);
        };
        Toggle& toggle = Latch(tabs, tab.name, {x, 0, tab.width}, {&panel, show});
        toggle.SetGroup(group);
        // The tab to open first is found by its build function, not by its place: Slot is the
        // second row of kTabs.
        if (tab.build == BuildSlotTab) menu.firstOnTabMenu = toggle;
        // The widths add up to 452, and six gaps of 4 bring the strip to 476, its full width. A
        // wider tab must take its space from another one.
        x += tab.width + 4;
    }
    Label(desk, "Drag to paint. The right button clears a cell.", {794, 896, 474, 26}, {14, kFaintInk});
}

void BuildSlotTab(GameObject& panel, MapToolManager& manager) {
    auto& tab = SelectPanel<MapToolSelectObjectTabSlot>(panel, MenuType::Slot);
    // The seven keys fill one row of kColumns, which is why both menus start at kRow. They share
    // that place, so they are meant to show one at a time.
    GameObject& grid = Entries(*tab.layoutGroup, 0, {"SLOT", "B1", "B2", "J", "MK", "Moving", "Rotation"});
    // Looked up by key, so the text must match the key in the list above.
    tab.ObjSubMenuItemMoving = grid.Find("Moving");
    tab.ObjSubMenuItemRotation = grid.Find("Rotation");
    tab.ObjSubMenuPanelMoving =
        SubPanel(panel, "MovingMenu", "Moving section: click its top left dot. It needs holes to slide into", kRow);
    tab.ObjSubMenuPanelRotation =
        SubPanel(panel, "RotationMenu", "Rotating section: click the dot at its centre", kRow);
    BuildMovingMenu(*tab.ObjSubMenuPanelMoving, manager);
    BuildRotationMenu(*tab.ObjSubMenuPanelRotation, manager);
}

void BuildDirectionTab(GameObject& panel, MapToolManager& manager) {
    constexpr MenuType kTab = MenuType::Direction;
    // Below the drop directions come two rows, as the 14 keys fill 7 columns twice. A fifteenth
    // key would run into the sub panels unless this grows by a row. The sub panels all start here,
    // one over another.
    constexpr float kTop = kDirectionsHeight + 2 * kRow;
    auto& tab = SelectPanel<MapToolSelectObjectTabDirection>(panel, kTab);
    BuildDropDirections(tab);
    Hint(panel, "Chips fall the way that a cell's arrow points. A locked arrow is red.", {276, 6, 180, 90});
    Entries(*tab.layoutGroup, kDirectionsHeight,
            {"G", "GS", "BDS", "BDE", "GateEnter", "GateExit", "Tutorial", "Safe", "Rail", "ImgRail", "ImgTunnel",
             "ImgRibbon", "ImgYarn", "Eraser"});

    tab.ObjListRail = SubList<MapToolSelectObjectSubMenuRail>(
        SubPanel(panel, "RailList", "Rail pictures, for cells that have a rail link", kTop), kTab,
        NumberedKeys("RI{}", 1, 12), 4);
    tab.ObjListTunnel = SubList<MapToolSelectObjectSubMenuTunnel>(SubPanel(panel, "TunnelList", "Tunnels", kTop), kTab,
                                                                  NumberedKeys("TN{}", 1, 6));
    // The count follows kRibbonShapes, so a new shape gets its entry by itself. The pattern pads
    // to two digits, as in RBN01, and the knots come after the shapes in the same grid.
    tab.ObjListRibbon = SubList<MapToolSelectObjectSubMenuRibbon>(
        SubPanel(panel, "RibbonList", "Ribbons; a knot goes on a straight piece", kTop), kTab,
        NumberedKeys("RBN{:02}", 1, int(kRibbonShapes.size())) + NumberedKeys("KNOT.{}", 1, 3), 6);
    // Yarn uses the same component type as ribbons, as a second instance on an area of its own.
    tab.ObjListYarn = SubList<MapToolSelectObjectSubMenuRibbon>(
        SubPanel(panel, "YarnList", "Paint a straight run of yarn, then a button on each end", kTop), kTab,
        KeyList{"YARN"} + NumberedKeys("CBTN.{}", 1, 3));

    tab.generatorMenu =
        SubPanel(panel, "GeneratorMenu", "First drops: select a square, then a chip or a key from 1 to 6", kTop);
    tab.generatorSpecialMenu = SubPanel(panel, "GeneratorSpecialMenu", "Weights of each weighted generator", kTop);
    // Both menu fields must be set before they are dereferenced here.
    BuildGeneratorMenu(*tab.generatorMenu, manager);
    BuildGeneratorSpecialMenu(*tab.generatorSpecialMenu, manager);
}

void BuildBlockTab(GameObject& panel, MapToolManager&) {
    auto& tab = SelectPanel<MapToolSelectObject>(panel, MenuType::Block);
    // With one column per chip colour, a row takes kChipColorCount keys. The next grid leaves room
    // for four such rows, and the hint goes under its single row.
    Entries(*tab.layoutGroup, 0, ColouredChipKeys(), kChipColorCount);
    Entries(*tab.layoutGroup, 4 * kRow + 10, {"N0W", "N0L", "N0R", "N0O", "N0D", "E", "Eraser"});
    Hint(panel, "A cell without a picture starts with a random candy.", {0, 5 * kRow + 20, kPanelWidth, 40});
}

void BuildObstacleTab(GameObject& panel, MapToolManager&) {
    constexpr MenuType kTab = MenuType::Obstacle;
    constexpr float kTop = 4 * kRow;
    auto& tab = SelectPanel<MapToolSelectObjectObstacle>(panel, kTab);
    // There are 14 fixed keys and one O3 key per colour. They stay within the three rows above the
    // next grid as long as there are at most seven colours.
    Entries(*tab.layoutGroup, 0,
            KeyList{"O1", "O2.1", "O2.2", "O2.3", "WH", "WV", "Eraser"} + NumberedKeys("O3.{}", 1, kChipColorCount) +
                KeyList{"O10", "O4", "O7", "O6", "O9", "O5", "O12"});
    Entries(*tab.layoutGroup, 3 * kRow, {"O8", "O11", "O13"});

    KeyList drinks;
    // Hit points are the outer loop and the grid has kChipColorCount columns, so a row holds one
    // hit point value and a column one colour: O11.1.H2 stands right below O11.1.H1.
    for (const char* pattern : {"O11.{}.H1", "O11.{}.H2", "O11.{}.H3"})
        drinks = drinks + NumberedKeys(pattern, 1, kChipColorCount);
    tab.ListCement = SubList<MapToolSelectObjectSubMenuCement>(
        SubPanel(panel, "CementList", "Digging blocks, by what they hide and their hit points", kTop), kTab, DigKeys(),
        6);
    tab.ListSpriteDrink = SubList<MapToolSelectObjectSubMenuSpriteDrink>(
        SubPanel(panel, "DrinkList", "Drinks, by colour and hit points", kTop), kTab, drinks, kChipColorCount);
    tab.ListNumberChocolate = SubList<MapToolSelectObjectSubMenuNumberChocolate>(
        SubPanel(panel, "NumberList", "Number chocolates are numbered as you place them", kTop), kTab,
        NumberedKeys("O13.{}", 0, kChipColorCount));
    BuildPastryBagParameters(SubPanel(panel, "PastryBag", "Pastry bag; the level does not take these numbers", kTop),
                             tab);
}

void BuildRescueFigureList(GameObject& panel) {
    auto& list = SelectPanel<MapToolSelectObjectRescueBear>(panel, MenuType::Collect);
    // The caption lies 22 above the panel's own top, so whoever places the panel must leave that
    // room.
    Caption(panel, "Figures: click the top left cell", 0, -kBelowCaption, kPanelWidth);
    GameObject& grid = TileGrid(*list.layoutGroup, "Grid", 0, kColumns);
    // Both end sizes are included, and the steps of one rely on the enum having no gaps between
    // them.
    for (int size = int(RescueGingerManSize::Size1x2); size <= int(RescueGingerManSize::Size8x4); ++size) {
        GameObject& entry = Entry(grid, "RB");
        // The tile is made as "RB" and renamed afterwards. Characters 2 and 3 of the new name are
        // shown as the size, so a name like RB12 reads "1 × 2"; the key needs at least four
        // characters, with one digit for each side.
        entry.name = RescueFigureKey(RescueGingerManSize(size));
        entry.GetInChildren<Text>()->text = fmt::format("{} × {}", entry.name[2], entry.name[3]);
    }
    Entry(grid, "Eraser");
}

}  // namespace hm::EditorParts
