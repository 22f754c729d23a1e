/*
 * Builds the controls above the editor's board and the option panel that slides in from the right.
 * BuildTopBar creates the MapToolTopMenu, stores it in the manager and fills its fields with
 * lists, goals, star scores and buttons, whose events go back to the menu's methods. It must run
 * before BuildOptionPanel, which takes the menu from the manager for one of its buttons.
 */
#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "editor/MapToolManager.h"
#include "editor/menus/MapToolOptionMenu.h"
#include "editor/menus/MapToolTopMenu.h"
#include "editor/menus/WeightMenus.h"
#include "platform/widgets/DebugConsole.h"
#include "platform/widgets/LayoutGroup.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;
using Menu = MapToolTopMenu;

constexpr float kCaptionY = 7, kControlY = 26;

void BuildLists(GameObject& bar, Menu& menu) {
    // The name is both the caption and the name of the control. The handler is a pointer to a
    // method of Menu and is bound to `menu`, so the lists differ just in place, width and method.
    const auto list = [&](const char* name, float x, float width, void (Menu::*onChanged)(int)) -> Dropdown& {
        Caption(bar, name, x, kCaptionY);
        return Choice(bar, name, {x, kControlY, width}, {&menu, onChanged});
    };
    menu.DropDownEpisode = list("Episode", 12, 140, &Menu::OnSelectDropDownEpisode);
    // The arrows stand on both sides of the level list with gaps of 4: this one ends at 196, the
    // list runs from 200 to 338, and the next arrow starts at 342.
    ArrowButton(bar, "Previous", -90, {164, kControlY, 32}, {&menu, &Menu::OnPressButtonPrevLevel});
    menu.DropDownLevel = list("Level", 200, 138, &Menu::OnSelectDropDownLevel);
    ArrowButton(bar, "Next", 90, {342, kControlY, 32}, {&menu, &Menu::OnPressButtonNextLevel});
    menu.DropDownGameMode = list("Game mode", 386, 190, &Menu::OnSelectDropDownGameMode);
    menu.DropDownMoveCount = list("Moves", 588, 116, &Menu::OnSelectDropDownMoveCount);
}

void BuildGoals(GameObject& bar, Menu& menu) {
    constexpr float kLeft = 720, kWidth = 80;
    Caption(bar, "Goals", kLeft, kCaptionY);
    GameObject& row = Node(bar, "Goals", {kLeft, kControlY, 4 * kWidth});
    row.Add<HorizontalLayoutGroup>().spacing = 4;
    // One index serves three arrays, so the images and the counts need at least as many places as
    // ObjCollectInfos.
    for (std::size_t i = 0; i < menu.ObjCollectInfos.size(); ++i) {
        // No position is given, because the layout group of the row sets it.
        GameObject& goal = Node(row, "Goal", {.width = kWidth});
        Plate(goal, kWell);
        menu.ObjCollectInfos[i] = goal;
        menu.ImageCollectBlock[i] = Picture(goal, "", {4, 1, 30, 30});
        menu.TextCollectCount[i] = Label(goal, "", {34, 0, 44}, {.alignment = Anchor::Center});
    }
}

void BuildStars(GameObject& strip, Menu& menu) {
    GameObject& panel = Node(strip, "ScorePanel", {116, 0, 400});
    menu.ObjScorePanel = panel;
    // The box starts checked because the panel starts visible. It is set without notice, as the
    // handler would otherwise run before the score fields below exist.
    CheckBox(strip, "Star scores", {0, 0, 112}, {&menu, &Menu::ToggleScoreDetailPanel}).SetIsOnWithoutNotify(true);
    for (int i = 0; i < int(menu.InputTextScore.size()); ++i) {
        // A star takes 124: its number up to 18, right-aligned, then the field from 24 to 118.
        const float x = 124 * float(i);
        Label(panel, std::to_string(i + 1), {x, 0, 18}, {14, kFaintInk, Anchor::Right});
        InputField& field = NumberField(panel, "Star " + std::to_string(i + 1), {x + 24, 0, 94}, 8);
        // Typing reports the index of the changed field, and ending the edit resets the menu. `i`
        // is captured by value, since the loop variable is gone by the time a handler runs.
        field.onValueChanged.Add({&menu, [&menu, i](const std::string&) { menu.OnValueChangedInputScore(i); }});
        field.onEndEdit.Add({&menu, [&menu](const std::string&) { menu.Reset(); }});
        menu.InputTextScore[std::size_t(i)] = field;
    }
}

void BuildBringDownOptions(GameObject& strip, MapToolManager& manager) {
    GameObject& panel = Node(strip, "BringDownOptions", {510, 0, 234});
    auto& options = panel.Add<MapToolMainMenuMode>();
    Label(panel, "Drop items on the board", {0, 0, 180}, {14, kInk, Anchor::Right});
    options.InputFieldBringDownKeepShowObject = NumberField(panel, "KeepShow", {188, 0, 46}, 2);
    options.InputFieldBringDownKeepShowObject->onValueChanged.Add(
        {&options, &MapToolMainMenuMode::OnValueChangeBringDownKeepShowObject});
    manager.modeParamMenu = options;
    // Needs manager.topMenu, which BuildTopBar sets before it calls this function.
    manager.topMenu->ModeSubMenuBringDown = panel;
}

}  // namespace

void BuildTopBar(GameObject& desk, MapToolManager& manager) {
    GameObject& bar = Node(desk, "TopMenu", {12, 10, 1256, 68});
    Plate(bar, kPanel);
    auto& menu = bar.Add<Menu>();
    // Stored before anything else is built, because BuildBringDownOptions and BuildOptionPanel
    // reach the menu through the manager.
    manager.topMenu = menu;
    BuildLists(bar, menu);
    BuildGoals(bar, menu);
    menu.ButtonPlay = PushButton(bar, "Play", "Play", {1068, 14, 84, 44}, {&menu, &Menu::OnPressButtonGamePlay});
    menu.ButtonSaveMobile =
        PushButton(bar, "Save", "Save", {1160, 14, 84, 44}, {&menu, &Menu::OnPressButtonSaveMobile}, kConfirm);

    GameObject& strip = Node(desk, "Header", {24, 88, 744});
    BuildStars(strip, menu);
    BuildBringDownOptions(strip, manager);
}

// The slide starts at the screen's right edge, whatever the window's width.
void BuildOptionPanel(GameObject& canvas, GameObject& desk, MapToolManager& manager) {
    using Options = MapToolOptionMenu;
    // The panel is as wide as the way between the hidden and the shown position, so one slide
    // uncovers exactly its width. kInner leaves a margin of 12 on both sides.
    constexpr float kWidth = Options::kHiddenX - Options::kShownX, kInner = kWidth - 24;
    GameObject& slide = canvas.AddChild("OptionMenu");
    // The slide has no size and sits at -kHiddenX from the right edge, while the panel inside it
    // sits at +kHiddenX. The two cancel out, which puts the panel's start on the edge.
    RectTransform::Of(slide).Place(Anchor::Right, {-Options::kHiddenX, 175}, {0, 0});
    auto& options = slide.Add<Options>();
    // The toggle belongs to the desk and not to the slide, so it stays in place while the panel is
    // away.
    options.ToggleShowButton = Latch(desk, "Options", {1184, 88, 84}, {&options, &Options::OnPressShowButton});

    GameObject& panel = slide.AddChild("ViewPanel");
    RectTransform::Of(panel).Place(Anchor::Left, {Options::kHiddenX, 0}, {kWidth, 282});
    Plate(panel, kWell);
    Plate(Fill(panel, "Rim"), kControl, "EditorFrame");
    PushButton(panel, "Copy", "Copy level", {12, 12, kInner}, {&options, &Options::OnPressLevelCopy});
    PushButton(panel, "Paste", "Paste level", {12, 50, kInner}, {&options, &Options::OnPressLevelPaste});
    PushButton(panel, "AllBackTile", "Rock on all cells", {12, 100, kInner},
               {&manager, &MapToolManager::OnPressOptionAllBackTile});
    // Unlike its neighbours this button calls the top menu, so manager.topMenu must be set by now.
    PushButton(panel, "NewEpisode", "New episode", {12, 150, kInner},
               {manager.topMenu.get(), &Menu::OnPressButtonNewEpisode});
    PushButton(panel, "Console", "Console", {12, 200, kInner}, [] { DebugConsole::Run().Toggle(); });
    Caption(panel, "Revision", 12, 250);
    // Starts empty on the same line as the caption; the options component gets it to fill in.
    options.TextBuildNumber = Label(panel, "", {12, 250, kInner, 18}, {13, kFaintInk, Anchor::Right});
    options.ViewPanel = panel;
}

}  // namespace hm::EditorParts
