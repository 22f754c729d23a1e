/*
 * Builds the panels for drop weights, goals, and moving and rotating sections. Each builder adds
 * its menu component to the panel, hands it to the manager, and then stores the controls it makes
 * in the menu's fields, with callbacks that lead back to the same menu. Controls that come in
 * series are stored by index, and their callbacks or steppers get that same index, so the order in
 * which they are built matters.
 */
#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "editor/MapToolManager.h"
#include "editor/menus/MapToolMainMenuCollect.h"
#include "editor/menus/WeightMenus.h"
#include "editor/sections/SectionMenus.h"
#include "platform/widgets/CanvasGroup.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;

// `sprite` is the name of a sprite and not a key of EditorPictures, and `color` is the 0xRRGGBB
// value of the share in the graph.
struct Weight {
    const char *name, *sprite;
    std::uint32_t color;
};

// A weight's place in the table is the index that its stepper reports and under which the menu
// holds its controls, so reordering the rows renumbers the weights.
constexpr Weight kColourWeights[] = {{"Red", "CandyRed", 0xf5203f},       {"Orange", "CandyOrange", 0xff8410},
                                     {"Yellow", "CandyYellow", 0xffda1f}, {"Green", "CandyGreen", 0x3cc428},
                                     {"Blue", "CandyBlue", 0x1c9cff},     {"Purple", "CandyPurple", 0xa630ee}};
constexpr Weight kBringDownWeights[] = {
    {"Hat", "BringDownHat", 0xe8457f}, {"Bag", "BringDownBag", 0xffcd38}, {"Shoes", "BringDownShoes", 0x5cc4fb}};

constexpr float kSettingRow = 44, kSettingX = 110;

// Adds one entry per weight to each of the menu's three lists, so that one index finds the share,
// the picture and the field of the same weight. It must run once per menu, as a second run would
// append to the lists.
void BuildWeights(GameObject& panel, WeightMenu& menu, const char* caption, std::span<const Weight> weights) {
    constexpr float kRow = 56, kTop = 72;
    Caption(panel, caption, 0, 0, kPanelWidth);
    GameObject& bar = Node(panel, "Graph", {0, 28, 380, 26});
    menu.groupGraph = bar.Add<CanvasGroup>();
    menu.TextTotalProb = Label(panel, "", {380, 28, 76, 26}, {19, kInk, Anchor::Right});

    for (int i = 0; const Weight& weight : weights) {
        const float y = kTop + kRow * float(i);
        // Each share spans the whole bar and is cut by its fill, not by its size.
        auto& share = Fill(bar, "Share").Add<Image>(Sprite(), ImageType::Filled);
        share.color = Color::Hex(weight.color);
        // Puts the share behind those made before it. The first weight ends up in front, and a
        // later one shows only where it reaches past the earlier ones.
        share.gameObject().SetAsFirstSibling();
        menu.ImageGraphs.emplace_back(share);
        // Picture wants a key, so "RA" stands in until the weight's own sprite replaces it.
        menu.ImageBlocks.emplace_back(Picture(panel, "RA", {0, y, 48, 48}))->sprite = weight.sprite;
        Label(panel, weight.name, {60, y + 8, 120});
        // `i` goes up here, in the last statement that uses it; the row's position above needs the
        // old value.
        menu.InputBlockProb.emplace_back(Stepper(panel, i++, 160, y + 8, {&menu, &WeightMenu::OnPressControlProbButton},
                                                 {&menu, &WeightMenu::OnChangedInputText}));
    }
}

// Slots are 50 apart and start at 24, so a fourth one ends at 24 + 150 + 46 = 220, just above the
// grid of codes at 232.
void BuildGoalSlot(GameObject& panel, MapToolMainMenuCollect& menu, ToggleGroup& group, int index) {
    using Menu = MapToolMainMenuCollect;
    const float y = 24 + 50 * float(index);
    Toggle& slot =
        Latch(panel, "", {0, y, 60, 46}, {&menu, [&menu, index](bool) { menu.OnChangedToggleBlocks(index); }});
    // The latch has no text to go by, so it is named by its index.
    slot.gameObject().name = "Goal " + std::to_string(index);
    slot.SetGroup(group);
    // A frame in place of the latch's usual lit graphic, so that the goal's picture stays visible
    // while the slot is selected.
    slot.graphic->Get<Image>()->sprite = "EditorFrame";

    const auto i = std::size_t(index);
    menu.ToggleCollectBlocks[i] = slot;
    menu.ImageBlocks[i] = Picture(slot.gameObject(), "", {10, 3, 40, 40});
    menu.InputCollectCount[i] =
        Stepper(panel, index, 76, y + 7, {&menu, &Menu::OnPressControlCountButton}, {&menu, &Menu::OnChangedInputText});
    PushButton(panel, "Count " + std::to_string(index), "Count on board", {232, y + 7, 150},
               {&menu, [&menu, index] { menu.OnPressCollectAutoSet(index); }});
}

// The order is that of the tiles. With six colours these are 31 codes, four lines of eight, which
// end at 232 + 4 * 62 + 3 * 6 = 498, above the figure list at 534.
KeyList GoalCodes() {
    return NumberedKeys("N{}", 1, kChipColorCount) +
           KeyList{"N0H",  "N0V", "N0B", "N0L", "N0W", "N0R", "N0O",  "N0D",  "N0P",  "RB",  "J",   "B1", "O1",
                   "O2.1", "O4",  "O7",  "O5",  "O6",  "O8",  "O8.1", "O8.2", "O8.3", "O11", "O13", "X"};
}

// The option at index i reads `first` + i, so the index equals the number only when `first` is 0:
// from 1 to 9, index 0 reads "1".
std::vector<DropdownOption> Numbers(int first, int last) {
    std::vector<DropdownOption> options;
    for (int number = first; number <= last; ++number) options.push_back({std::to_string(number)});
    return options;
}

// A list and a slider for one number.
template <class Menu>
std::pair<Ref<Dropdown>, Ref<Slider>> SizeRow(Menu& menu, const std::string& name, float y, int smallest,
                                              void (Menu::*onChosen)(int), void (Menu::*onSlid)(float)) {
    // The menu has to be on its panel already, as the controls are built under the menu's own
    // object.
    GameObject& panel = menu.gameObject();
    Label(panel, name, {0, y, kSettingX});
    Dropdown& list = Choice(panel, name + "List", {kSettingX, y, 70}, {&menu, onChosen});
    list.SetOptions(Numbers(smallest, MapData::MaxWidth));
    // The slider has the same limits as the list, so either can show whatever the other is set to.
    // It ends at 196 + 260 = 456, the panel's width.
    return {list, WholeSlider(panel, name + "Slider", {196, y, 260}, smallest, MapData::MaxWidth, {&menu, onSlid})};
}

void SectionHint(GameObject& panel, float y) {
    Hint(panel,
         "Click its dot again to remove a section. Sections can be test-played, but are not saved with the level.",
         {0, y + 8, kPanelWidth, 60});
}

}  // namespace

void BuildDropTab(GameObject& panel, MapToolManager& manager) {
    // The menu is stored first because the next line reaches it through the manager.
    manager.mainMenuDrop = panel.Add<MapToolMainMenuDrop>();
    BuildWeights(panel, *manager.mainMenuDrop, "How often each colour drops", kColourWeights);
}

void BuildModeTab(GameObject& panel, MapToolManager& manager) {
    manager.mainMenuMode = panel.Add<MapToolMainMenuMode>();
    BuildWeights(panel, *manager.mainMenuMode, "How often each item drops in a BringDown level", kBringDownWeights);
}

void BuildCollectTab(GameObject& panel, MapToolManager& manager) {
    auto& menu = panel.Add<MapToolMainMenuCollect>();
    auto& group = panel.Add<ToggleGroup>();
    // Lets a click on the lit slot switch it off, so that no goal is selected.
    group.allowSwitchOff = true;
    // Takes what the manager holds at this moment, so its topMenu has to be set before this tab is
    // built.
    menu.topMenu = manager.topMenu;
    manager.mainMenuCollect = menu;
    Caption(panel, "Goals: select a square, then what is to be collected", 0, 0, kPanelWidth);
    for (int i = 0; i < MapData::MaxCollect; ++i) BuildGoalSlot(panel, menu, group, i);

    menu.ObjListSelectCollectBlock = TileGrid(panel, "GoalCodes", 232, 8, {51.5f, 62});
    for (const std::string& code : GoalCodes())
        Brighten(Tile(*menu.ObjListSelectCollectBlock, code, {51.5f, 62}).Add<Button>());
    menu.ObjListSelectRescueBear = Fill(panel, "FigureList", {.top = 534});
    BuildRescueFigureList(*menu.ObjListSelectRescueBear);
}

void BuildMovingMenu(GameObject& panel, MapToolManager& manager) {
    using Menu = MapToolMainMenuSlotSubMenuMoving;
    auto& menu = panel.Add<Menu>();
    auto& group = panel.Add<ToggleGroup>();
    manager.slotMovingMenu = menu;

    Label(panel, "Direction", {0, 4, kSettingX});
    // The names follow the values of MovingDirection, since the index is cast to it below: 0 is
    // Right and 3 is Down.
    for (int i = 0; const char* name : {"Right", "Up", "Left", "Down"}) {
        Toggle& toggle = Latch(panel, name, {kSettingX + 88 * float(i), 4, 82},
                               {&menu, [&menu, i](bool) { menu.OnChangedDirection(i); }});
        toggle.SetGroup(group);
        // Without notifying, so that the menu's handler does not run while its other controls are
        // still missing.
        toggle.SetIsOnWithoutNotify(MovingDirection(i) == menu.direction);
        menu.ToggleDirection[std::size_t(i++)] = toggle;
    }
    // SizeRow returns the list and the slider as a pair, and std::tie puts them into the two
    // fields in that order.
    std::tie(menu.DropdownSizeWidth, menu.SliderSizeWidth) =
        SizeRow(menu, "Width", 4 + kSettingRow, 1, &Menu::OnChangedDropdownSizeWidth, &Menu::OnSliderSizeWidth);
    std::tie(menu.DropdownSizeHeight, menu.SliderSizeHeight) =
        SizeRow(menu, "Height", 4 + 2 * kSettingRow, 1, &Menu::OnChangedDropdownSizeHeight, &Menu::OnSliderSizeHeight);

    constexpr float kDistanceY = 4 + 3 * kSettingRow, kTurnsY = 4 + 4 * kSettingRow;
    Label(panel, "Distance", {0, kDistanceY, kSettingX});
    menu.TextMovingCount = Label(panel, "", {kSettingX + 12, kDistanceY, 50});
    // The limit is one less than the widest map, because even a section one cell wide has only
    // that many cells left to move across.
    menu.SliderMovingCount = WholeSlider(panel, "DistanceSlider", {196, kDistanceY, 260}, 1, MapData::MaxWidth - 1,
                                         {&menu, &Menu::OnSliderMovingCount});
    Label(panel, "Turns", {0, kTurnsY, kSettingX});
    Label(panel, "has no effect on play", {206, kTurnsY, 250}, {13, kFaintInk});
    menu.DropdownTurnCount =
        Choice(panel, "TurnsList", {kSettingX, kTurnsY, 70}, {&menu, &Menu::OnChangedDropdownTurnCount});
    menu.DropdownTurnCount->SetOptions(Numbers(1, 9));
    SectionHint(panel, 5 * kSettingRow);
}

void BuildRotationMenu(GameObject& panel, MapToolManager& manager) {
    using Menu = MapToolMainMenuSlotSubMenuRotation;
    auto& menu = panel.Add<Menu>();
    manager.slotRotationMenu = menu;
    std::tie(menu.DropdownSizeWidth, menu.SliderSizeWidth) =
        SizeRow(menu, "Size", 4, Menu::kSmallestSize, &Menu::OnChangedDropdownSizeWidth, &Menu::OnSliderSizeWidth);
    menu.ToggleClockwise =
        CheckBox(panel, "Clockwise", {kSettingX, 4 + kSettingRow, 140}, {&menu, &Menu::OnChangedDirection});
    SectionHint(panel, 2 * kSettingRow);
}

}  // namespace hm::EditorParts
