/*
 * Builds the two generator menus and the row templates that their lists name. A row in the first
 * menu holds a fixed series of drop buttons, and one in the second holds a weight field for each
 * special code and a total. Each menu gets an empty scroll list and a template name, and is then
 * handed to the manager; the rows' labels and pictures start out blank.
 */
#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "editor/MapToolManager.h"
#include "editor/menus/GeneratorMenus.h"
#include "platform/scene/Templates.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;

constexpr const char* kFixedRowTemplate = "MapTool/GeneratorRow";
constexpr const char* kWeightedRowTemplate = "MapTool/GeneratorSpecialRow";
constexpr LabelStyle kNumberStyle{18, Color::Hex(0xfcba5a), Anchor::Center};

void BuildFixedRow(GameObject& root) {
    constexpr float kSide = 42;
    RectTransform::Of(root).SetSize({kPanelWidth, kSide});
    auto& row = root.Add<GeneratorDropList>();
    row.TextGeneratorIndex = Label(root, "", {0, 0, 40, kSide}, kNumberStyle);
    for (int i = 0; i < kFixedDropCount; ++i) {
        // Entries stand 48 apart, after the 40 wide number: the first at 46, the second at 94.
        GameObject& entry = Node(root, "Drop " + std::to_string(i), {46 + (kSide + kGap) * float(i), 0, kSide, kSide});
        Plate(entry, kWell);
        // `i` is captured by value, because the loop is long over when the button is clicked.
        entry.Add<Button>().onClick.Add({&row, [&row, i] { row.OnPressSelectDropBlockButton(i); }});
        GameObject& frame = Plate(Fill(entry, "Frame"), Color::White().WithAlpha(0.55f), "EditorFrame").gameObject();
        // The index here is the same as the one the button passes on, so a click and its picture
        // belong together.
        row.ImageDropBlocks[std::size_t(i)] = Picture(frame, "", {3, 3, kSide - 6, kSide - 6});
    }
}

void BuildWeightedItem(GameObject& grid, std::string_view code) {
    GameObject& object = Node(grid, std::string(code), {0, 0, 68, 28});
    Picture(object, code, {0, 0, 28, 28});
    auto& item = object.Add<GeneratorSpecialDropItems>();
    // The picture takes 28 and the field starts at 29, so 29 + 39 fills the tile's width of 68.
    NumberField(object, "Weight", {29, 0, 39, 28}, 3).onEndEdit.Add({&item, &GeneratorSpecialDropItems::OnEndEdit});
}

// The total stands beside the last line, which is short.
void BuildWeightedRow(GameObject& root) {
    // The top of the fifth line of items: the inset of 6 plus four lines of 28 + 6. The total
    // starts at x 262, so that line has room for three items, which end at 6 + 3 * 68 + 2 * 6 =
    // 222.
    constexpr float kLastLine = 142;
    RectTransform::Of(root).SetSize({kPanelWidth, 178});
    Plate(root, kDesk);
    GameObject& grid = TileGrid(Fill(root, "Inside", Insets::All(6)), "Items", 0, kChipColorCount, {68, 28});
    for (const std::string_view code : kSpecialDropCodes) BuildWeightedItem(grid, code);

    auto& row = root.Add<GeneratorSpecialDropList>();
    Picture(root, "GS", {262, kLastLine + 2, 24, 24});
    row.TextGeneratorIndex = Label(root, "", {286, kLastLine, 30, 28}, kNumberStyle);
    Label(root, "Total", {350, kLastLine, 44, 28}, {13, kFaintInk});
    row.TextTotalProb = Label(root, "", {394, kLastLine, 50, 28}, {17, kInk, Anchor::Right});
}

}  // namespace

// The menus refer to their rows by these names alone, so both sides use the same constants.
void RegisterGeneratorRows() {
    Templates::Register(kFixedRowTemplate, BuildFixedRow);
    Templates::Register(kWeightedRowTemplate, BuildWeightedRow);
}

void BuildGeneratorMenu(GameObject& panel, MapToolManager& manager) {
    constexpr Vec2 kChipButton(32.5f);
    auto& menu = panel.Add<MapToolGeneratorMenu>();
    menu.ObjBlockListContent = TileGrid(panel, "Chips", 0, 2 * kChipColorCount, kChipButton);
    // The coloured chips fill two lines of the grid, and the six others begin the third.
    for (const std::string& code : ColouredChipKeys() + KeyList{"N0W", "N0L", "N0R", "N0O", "N0D", "RA"}) {
        Brighten(Tile(*menu.ObjBlockListContent, code, kChipButton).Add<Button>());
    }
    // Starts below the three lines of chips: 3 * (32.5 + 6) + 6 = 121.5. A fourth line would need
    // a larger factor here.
    menu.ObjGeneratorListContent = ScrollList(panel, 3 * (kChipButton.y + kGap) + kGap);
    menu.TemplateGeneratorList = kFixedRowTemplate;
    manager.generatorMenu = menu;
}

void BuildGeneratorSpecialMenu(GameObject& panel, MapToolManager& manager) {
    auto& menu = panel.Add<MapToolGeneratorSpecialMenu>();
    menu.ObjGeneratorListContent = ScrollList(panel, 0);
    menu.TemplateGeneratorList = kWeightedRowTemplate;
    manager.generatorSpecialMenu = menu;
}

}  // namespace hm::EditorParts
