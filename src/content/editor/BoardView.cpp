/*
 * Builds the editor's board: the numbered grid, the cells that are painted, the layer of rescue
 * figures, and the points that select moving and rotating sections. Each layer covers the same
 * square of the desk but may measure in units of its own, which BoardLayer arranges by scaling.
 * The builders store the layers, slots and template names in MapToolManager, whose methods answer
 * the pointer and the check boxes. RegisterBoardTemplates supplies the templates that the manager
 * is given by name, so the names on both sides must agree.
 */
#include <fmt/core.h>

#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "editor/MapToolManager.h"
#include "editor/sections/SectionButtons.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/events/EventTrigger.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;

constexpr int kCells = MapToolManager::BOARD_MAX_COL;
// The board's size on the desk, whatever units a layer uses inside itself.
constexpr float kCellOnDesk = 80, kBoardOnDesk = kCellOnDesk * kCells;
constexpr Vec2 kBoardCorner{36, 16};
constexpr float kOverlayCell = SectionButton::kCellSize;
constexpr Color kMovingBlue = Color::Hex(0x5cc4fb), kRotatingYellow = Color::Hex(0xffcd38);

constexpr const char* kNumberTemplate = "MapTool/Number";
constexpr const char* kRailTextTemplate = "MapTool/RailNext";

// Used both to register a template and to fill the manager's dictionary, so the two cannot drift
// apart.
std::string FigureTemplate(RescueGingerManSize size) { return "MapTool/" + RescueFigureKey(size); }

void ForEachFigureSize(const std::function<void(RescueGingerManSize)>& visit) {
    // Steps through the enum by its number, so the sizes from Size1x2 to Size8x4 must be
    // consecutive values. A size added outside that range would get no template.
    for (int size = int(RescueGingerManSize::Size1x2); size <= int(RescueGingerManSize::Size8x4); ++size) {
        visit(RescueGingerManSize(size));
    }
}

void BuildOutlinedLabel(GameObject& root, float size) {
    auto& label = root.Add<Text>();
    label.rectTransform().SetSize({0, 0});
    label.fontSize = size;
    label.outlineWidth = 3;
    label.outlineColor = kWell;
    label.raycastTarget = false;
}

// It hangs from its top left corner. A wide figure is an upright one laid on its side.
void BuildFigure(GameObject& root, RescueGingerManSize size) {
    const Vec2 area =
        Vec2(Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)) * MapToolSlot::kSize;
    Plate(root, Color::Hex(0xffb066), "EditorFrame").borderScale = 2;
    RectTransform::Of(root).Place(Anchor::TopLeft, {0, 0}, area);
    auto& figure = root.AddChild("Figure").Add<Image>("GingerManLarge");
    // The picture itself is upright, so the shorter side is its width. An area of 4 by 2 cells
    // gets a picture 2 wide and 4 high, which the quarter turn below lays across the area.
    figure.rectTransform().SetSize({std::min(area.x, area.y), std::max(area.x, area.y)});
    figure.transform().SetLocalAngle(area.x > area.y ? 90 : 0);
    figure.color.a = 0.6f;
}

// Covers the board, with that many of its own units to a cell.
GameObject& BoardLayer(GameObject& parent, std::string name, float cellSize) {
    GameObject& layer = Node(parent, std::move(name), {kBoardCorner.x, kBoardCorner.y, kBoardOnDesk, kBoardOnDesk});
    // Swaps the desk size for one in the layer's own units, and the scale below makes up for it:
    // cells of size c give a side of c * kCells, scaled by 80 / c, so again 80 * kCells on the
    // desk. Node has put the pivot in the centre, so neither step shifts the layer.
    RectTransform::Of(layer).SetSize(Vec2(cellSize * kCells));
    layer.transform().SetLocalScale(kCellOnDesk / cellSize);
    return layer;
}

// `cells` counts from the board's lower left corner.
GameObject& PointOn(GameObject& layer, std::string name, Vec2 cells, float cellSize, float side) {
    GameObject& point = layer.AddChild(std::move(name));
    // With the pivot moved to the centre, the position marks the middle of the point and not its
    // lower left corner.
    RectTransform::Of(point).Place(Anchor::BottomLeft, cells * cellSize, Vec2(side)).SetPivot(Anchor::Center);
    return point;
}

void BuildGrid(GameObject& frame) {
    for (int i = 0; i < kCells; ++i) {
        const float offset = kCellOnDesk * float(i);
        const LabelStyle style{14, kFaintInk, Anchor::Center};
        Label(frame, std::to_string(i), {kBoardCorner.x + offset, kBoardCorner.y + kBoardOnDesk + 4, kCellOnDesk, 22},
              style);
        // The offset runs downwards from the top while rows count upwards, so the first label is
        // kCells - 1 and the last is 0.
        Label(frame, std::to_string(kCells - 1 - i), {4, kBoardCorner.y + offset, 28, kCellOnDesk}, style);
    }
    GameObject& holes = BoardLayer(frame, "Holes", kCellOnDesk);
    for (const BoardPosition cell : kAllBoardPositions) {
        // Adding half a cell leads from a cell's corner to its middle. The side of 80 - 6 = 74
        // leaves a strip of 6 between neighbouring holes.
        Plate(PointOn(holes, "Hole", Vec2(cell.x, cell.y) + 0.5f, kCellOnDesk, kCellOnDesk - 6), kDesk);
    }
}

// Each cell is put under those before it, so that no neighbour covers its top or right wall.
void BuildCells(GameObject& frame, MapToolManager& manager) {
    GameObject& board = BoardLayer(frame, "Board", MapToolSlot::kSize);
    // Press and drag share this callback, so a stroke across the board goes through the same
    // method as a single click.
    const Callback<const PointerEvent&> paint{&manager, &MapToolManager::OnSelectSlot};
    for (int i = 0; i < kCells * kCells; ++i) {
        const int x = i % kCells, y = i / kCells;
        // The name has the row first: the cell with x 3 and y 1 is called "1x3".
        GameObject& cell =
            PointOn(board, fmt::format("{}x{}", y, x), Vec2(x, y) + 0.5f, MapToolSlot::kSize, MapToolSlot::kSize);
        cell.SetAsFirstSibling();
        // The parity of the running index makes a checkerboard as long as kCells is odd. With an
        // even count each column would have a single colour.
        cell.Add<Image>(i % 2 == 0 ? "CellLight" : "CellDark");
        cell.Add<EventTrigger>().On(PointerAction::Down, paint).On(PointerAction::Drag, paint);
        // Slots are stored row by row from the lower left, so the cell (x, y) is entry y * kCells
        // + x. The reversed sibling order does not affect this.
        manager.SlotsInfo.emplace_back(manager, BoardPosition(x, y), cell);
    }
}

void BuildFigureLayer(GameObject& frame, MapToolManager& manager) {
    GameObject& layer = BoardLayer(frame, "Figures", MapToolSlot::kSize);
    // Cuts off whatever part of a figure reaches beyond the board.
    layer.Add<RectMask>();
    // The figures lie over the cells, and this lets presses through to the cells beneath.
    layer.Add<CanvasGroup>().blocksRaycasts = false;
    manager.ObjParentRescueGingerMan = layer;
    ForEachFigureSize(
        [&](auto size) { manager.dicTemplateRescueGingerMan[RescueFigureKey(size)] = FigureTemplate(size); });
}

void Tint(GameObject& area, Color color) {
    Plate(area, color.WithAlpha(0.25f)).borderScale = 0.6f;
    Plate(Fill(area, "Rim"), color, "EditorFrame").borderScale = 0.6f;
}

// Makes what both kinds of point share: a dot that works as a button, the section component B, and
// a group for what is shown when the point is selected. B must offer RectTSelectedGroup,
// OnClickButton and Deselect. The caller fills the group through the returned section.
template <class B>
B& SectionPoint(GameObject& layer, Vec2 cells, Color color) {
    // The casts drop the half of a cell's middle, so the point at (2.5, 3.5) is named "Point 2,3"
    // after its cell.
    GameObject& point = PointOn(layer, fmt::format("Point {},{}", int(cells.x), int(cells.y)), cells, kOverlayCell, 15);
    point.Add<Image>("EditorDot").color = color;
    auto& section = point.Add<B>();
    Brighten(point.Add<Button>());
    point.Get<Button>()->onClick.Add({&section, &B::OnClickButton});

    GameObject& selected = point.AddChild("Section");
    section.RectTSelectedGroup = selected.Add<CanvasGroup>().rectTransform();
    // The group may spread over neighbouring points, which have to stay clickable.
    selected.Get<CanvasGroup>()->blocksRaycasts = false;
    // Comes after RectTSelectedGroup is set, so that the group is there when the point starts out
    // deselected.
    section.Deselect();
    return section;
}

void BuildMovingPoint(GameObject& layer, Vec2 cells) {
    auto& section = SectionPoint<MapToolMovingButton>(layer, cells, kMovingBlue);
    GameObject& selected = section.RectTSelectedGroup->SetSize(Vec2(kOverlayCell)).gameObject();
    // Starts with no size at the group's top left corner; the section holds the reference through
    // which to size it. The tint below stretches along with it.
    section.SelectedBackPanel = RectTransform::Of(selected.AddChild("Area")).Place(Anchor::TopLeft, {0, 0}, {0, 0});
    Tint(section.SelectedBackPanel->gameObject(), kMovingBlue);
    section.RectTDirectionGroup = RectTransform::Of(selected.AddChild("Arrows"));
    for (std::size_t i = 0; i < section.ImageDirection.size(); ++i) {
        auto& arrow =
            section.RectTDirectionGroup->gameObject().AddChild("Arrow").Add<Image>("EditorTravel", ImageType::Sliced);
        // With the pivot at its left end, each arrow turns about that end, so the arrows spread
        // from one spot at 0, 90, 180 degrees and so on.
        arrow.rectTransform().SetPivot(Anchor::Left);
        arrow.SetNativeSize();
        arrow.transform().SetLocalAngle(90 * float(i));
        section.ImageDirection[i] = arrow;
    }
}

void BuildRotationPoint(GameObject& layer, Vec2 cells, MapToolRotationButton::ButtonPositionType type) {
    auto& section = SectionPoint<MapToolRotationButton>(layer, cells, kRotatingYellow);
    GameObject& selected = section.RectTSelectedGroup->gameObject();
    Tint(selected, kRotatingYellow);
    section.positionType = type;
    section.SpriteRotation = {"EditorClockwise", "EditorAnticlockwise"};
    section.ImageRotation = selected.AddChild("Turn").Add<Image>();
    section.ImageRotation->rectTransform().SetSize(Vec2(kOverlayCell));
}

// Row by row from the bottom, both ways from `first` to `last`.
GameObject& BuildPoints(GameObject& group, const char* name, int first, int last,
                        const std::function<void(GameObject&, Vec2)>& build) {
    // Both ends are included, so a run from 1 to 3 makes 3 * 3 = 9 points.
    GameObject& layer = Fill(group, name);
    for (int y = first; y <= last; ++y) {
        for (int x = first; x <= last; ++x) build(layer, {x, y});
    }
    return layer;
}

void BuildSectionLayers(GameObject& frame, MapToolManager& manager) {
    using enum MapToolRotationButton::ButtonPositionType;
    manager.GroupMovingPoint = BoardLayer(frame, "MovingPoints", kOverlayCell);
    manager.GroupRotationPoint = BoardLayer(frame, "RotationPoints", kOverlayCell);
    // A moving section can start in any cell, so the points cover 0 to kCells - 1, each in the
    // middle of its cell.
    manager.BoardMovingInfoInCell =
        BuildPoints(*manager.GroupMovingPoint, "InCell", 0, kCells - 1,
                    [](GameObject& layer, Vec2 cell) { BuildMovingPoint(layer, cell + 0.5f); });
    // The outermost cells are left out: a cell there lacks neighbours on at least one side to turn
    // around it.
    manager.BoardRotationInfoInCell =
        BuildPoints(*manager.GroupRotationPoint, "InCell", 1, kCells - 2,
                    [](GameObject& layer, Vec2 cell) { BuildRotationPoint(layer, cell + 0.5f, Cell); });
    // These points sit on the corners where four cells meet, hence no half is added. Point (1, 1)
    // is shared by the cells (0, 0), (1, 0), (0, 1) and (1, 1); the board's outer edge has no such
    // corners.
    manager.BoardRotationInfoInGrid =
        BuildPoints(*manager.GroupRotationPoint, "InGrid", 1, kCells - 1,
                    [](GameObject& layer, Vec2 point) { BuildRotationPoint(layer, point, Grid); });
    // Both calls come after the groups and boards are assigned and filled, so that the points
    // exist by then.
    manager.InitMovingButton();
    manager.InitRotationButton();
}

void BuildLayerMenu(GameObject& desk, MapToolManager& manager) {
    GameObject& menu = Node(desk, "Layers", {24, 896, 744, 26});
    const auto layer = [&](const char* name, float x, float width, void (MapToolManager::*show)(bool)) {
        // Ticks the box without calling the manager, so building the menu does not run the show
        // methods.
        CheckBox(menu, name, {x, 0, width, 26}, {&manager, show}).SetIsOnWithoutNotify(true);
    };
    Label(menu, "Show", {0, 0, 50, 26}, {14, kFaintInk});
    layer("Directions", 54, 110, &MapToolManager::ToggleShowDirectionLayer);
    layer("Moving sections", 178, 150, &MapToolManager::ToggleShowMovingLayer);
    layer("Rotating sections", 342, 160, &MapToolManager::ToggleShowRotationLayer);
    layer("Rescue figures", 516, 140, &MapToolManager::ToggleShowRescueBearLayer);
    manager.ObjGroupLayerMenu = menu;
}

}  // namespace

// Has to run before anything makes an object from these template names.
void RegisterBoardTemplates() {
    Templates::Register(kNumberTemplate, [](GameObject& root) { BuildOutlinedLabel(root, 22); });
    Templates::Register(kRailTextTemplate, [](GameObject& root) { BuildOutlinedLabel(root, 19); });
    ForEachFigureSize([](RescueGingerManSize size) {
        Templates::Register(FigureTemplate(size), [size](GameObject& root) { BuildFigure(root, size); });
    });
}

void BuildBoard(GameObject& desk, MapToolManager& manager) {
    GameObject& frame = Node(desk, "BoardParent", {12, 128, 768, 764});
    Plate(frame, kPanel);
    manager.TemplateGeneratorIndex = kNumberTemplate;
    manager.TemplateRailNextText = kRailTextTemplate;
    // Later layers lie over earlier ones: the holes, then the cells, the figures and the section
    // points on top.
    BuildGrid(frame);
    BuildCells(frame, manager);
    BuildFigureLayer(frame, manager);
    BuildSectionLayers(frame, manager);
    // The menu hangs from the desk and not the frame: the frame ends at 128 + 764 = 892 and the
    // menu starts at 896.
    BuildLayerMenu(desk, manager);
}

}  // namespace hm::EditorParts
