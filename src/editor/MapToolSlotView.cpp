/*
 * Makes a cell's pictures match the level. `Redraw` walks the table of layers from the bottom up,
 * derives a text key for each from the board, and `Show` creates, replaces or destroys the picture
 * so that its name equals the key; an empty key means no picture. Labels, the rail text and the
 * rescue figure follow, because they hang on those pictures or obey rules of their own. Since the
 * key is the only thing compared, whatever can change under the same key, such as a colour or a
 * number, is written again on each redraw.
 */
#include <fmt/core.h>

#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

// All are in the units of a cell with a side of 100, so a standard picture of 90 leaves 10 to
// spare in each direction.
constexpr Vec2 kFull(MapToolSlot::kSize), kStandard(90), kArrow(60), kMark(37);
constexpr Vec2 kGeneratorLabel(21, -9), kNumberChocolateLabel(-32, -32), kRailLabel(0, -34);
constexpr Color kGeneratorOrange = Color::Hex(0xfcba5a);
constexpr float kArrowOpacity = 0.5f;

using Board = const MapBoardData&;
using Cell = BoardPosition;

// The empty text is what makes `Show` remove a picture, so a layer that is not set must yield
// exactly that.
std::string Flag(bool isSet, std::string_view key) { return std::string(isSet ? key : ""); }
// Tunnel 3 becomes "TN3", the form that `NumberOf` reads back; 0 or less means that the layer is
// empty.
std::string Numbered(std::string_view prefix, int number) {
    return number > 0 ? fmt::format("{}{}", prefix, number) : "";
}

// An obstacle that includes no chip hides the chip layer. Without a power-up, a random chip draws
// nothing and a missing one draws "E"; a power-up is drawn even when its chip is random.
std::string ChipKey(Board board, Cell cell) {
    const IBlockType block = board.blocks[cell];
    if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) return "";
    if (board.powerUps[cell] == Powerup::None && board.chips[cell] <= kRandomChip) {
        return Flag(board.chips[cell] == kNoChip, "E");
    }
    return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(board.powerUps[cell]), board.chips[cell]);
}

std::string RibbonKey(Board board, Cell cell) {
    // The number is padded to two digits, so ribbon 3 gives "RBN03".
    return board.ribbon[cell] > 0 ? fmt::format("RBN{:02}", board.ribbon[cell]) : "";
}

std::string GateKey(Board board, Cell cell) {
    // The exit is asked first and wins if both gates name this cell.
    if (board.IsExitPosition(cell.x, cell.y)) return "GateExit";
    return Flag(cell == Cell(board.gateEnterX, board.gateEnterY), "GateEnter");
}

std::string GeneratorKey(Board board, Cell cell) {
    // The special list is asked first, in line with `isGenerator`, which does not count a cell
    // that has both.
    if (board.dicGeneratorSpecialDropBlock.contains(cell)) return "GS";
    return Flag(board.dicGeneratorDropBlock.contains(cell), "G");
}

std::string BringDownKey(Board board, Cell cell) {
    return board.bringDownGenerator[cell] ? "BDS" : Flag(board.bringDownGoal[cell], "BDE");
}

std::string TutorialKey(Board board, Cell cell) {
    return Flag(cell == Cell(board.tutorial1X, board.tutorial1Y) || cell == Cell(board.tutorial2X, board.tutorial2Y),
                "Tutorial");
}

// The label among the children of `picture`, made from the template when it is missing.
Text& LabelOn(GameObject& picture, const std::string& labelTemplate, Vec2 position) {
    // The label is made once for each picture and then reused. It must stay the first child, since
    // the next line takes child 0 as the text.
    if (picture.ChildCount() == 0) Instantiate(labelTemplate, &picture)->transform().SetLocalPosition(position);
    return *picture.Child(0).Get<Text>();
}

// A number chocolate has a sprite for each digit, whose name ends in it.
void ShowDigit(Image& chocolate, int number) {
    std::string name = chocolate.sprite.Name();
    // Only the last character changes, so the name has to end in a digit's place. There are
    // sprites for 1 to 9 only: order number 12 shows 9 and 0 shows 1, while the label still gives
    // the full number.
    name.back() = char('0' + std::clamp(number, 1, 9));
    chocolate.sprite = name;
}

}  // namespace

// One row of the table: which member holds the picture, how its key is read from the level, and
// where it sits in the cell.
struct MapToolSlot::Layer {
    Ref<GameObject> MapToolSlot::*picture;
    std::string (*key)(Board, Cell);  // null for the two that depend on more than the level
    Vec2 size = kStandard;
    Vec2 position{0};
};

// From the bottom of the stack.
std::span<const MapToolSlot::Layer> MapToolSlot::Layers() {
    using S = MapToolSlot;
    // The order of the rows is the stacking order that `ResetSibling` applies, so moving a row
    // changes what covers what. The rescue figure has no row because it hangs under a parent
    // outside the cell. Walls sit at 50, half the cell's side, and so on its edge.
    static constexpr Layer kLayers[] = {
        {&S::objRailImage, [](Board b, Cell c) { return Numbered("RI", b.railImage[c]); }},
        {&S::objRailInfo, nullptr},
        {&S::objJellyTile, [](Board b, Cell c) { return Flag(b.jellyTile[c], "J"); }},
        {&S::objMilkTile, [](Board b, Cell c) { return Flag(b.milkTile[c], "MK"); }},
        {&S::objBackTile, [](Board b, Cell c) { return Numbered("B", b.rockCandyTile[c]); }, kFull},
        {&S::objChip, ChipKey},
        {&S::objObstacle, [](Board b, Cell c) { return MapData::GetBlockJsonFormat(b.blocks[c]); }},
        {&S::objTunnel, [](Board b, Cell c) { return Numbered("TN", b.tunnel[c]); }},
        {&S::objRibbon, RibbonKey},
        {&S::objKnot, [](Board b, Cell c) { return Numbered("KNOT.", b.knot[c]); }},
        {&S::objYarn, [](Board b, Cell c) { return Flag(b.yarn[c], "YARN"); }},
        {&S::objClothButton, [](Board b, Cell c) { return Numbered("CBTN.", b.clothButton[c]); }},
        {&S::objDropDirection, [](Board b, Cell c) { return std::string(kDropKeys[int(b.dropDirection[c])]); }, kArrow},
        {&S::objRailNextPosition, nullptr},
        {&S::objRoadEnterOrExit, GateKey, kMark, {0, 32}},
        {&S::objGenerator, GeneratorKey, kMark, {-32, 32}},
        {&S::objBringDownStartOrEnd, BringDownKey, kMark, {32, 32}},
        {&S::objTutorial, TutorialKey, kMark, {32, -32}},
        {&S::objSafeObs, [](Board b, Cell c) { return Flag(b.safeObsSlot[c], "Safe"); }, kMark, {-32, -32}},
        {&S::objWallH, [](Board b, Cell c) { return Flag(b.wallsH[c], "WH"); }, kStandard, {0, 50}},
        {&S::objWallV, [](Board b, Cell c) { return Flag(b.wallsV[c], "WV"); }, kStandard, {50, 0}},
    };
    // The table is static, so the span stays valid after the return.
    return kLayers;
}

void MapToolSlot::Redraw() {
    Board board = EditedBoard();
    // An absent cell turns transparent instead of inactive, so pictures painted on it can still be
    // seen.
    objParent->Get<Image>()->color.a = IsNull() ? 0 : 1;
    for (const Layer& layer : Layers()) {
        // A hidden layer gets the empty key, which destroys its picture although the level still
        // holds the layer.
        if (layer.key) Show(layer, Reveals(layer.picture) ? layer.key(board, boardPosition) : "");
    }
    // Has to follow the loop, which settles whether there is a rail image: the plain "Rail" mark
    // appears only on a rail without one.
    Show({&MapToolSlot::objRailInfo, nullptr}, Flag(isRail() && !objRailImage && !IsNull(), "Rail"));
    // The lock and the visibility are not part of the key, so the arrow may be an old picture and
    // is brought up to date each time.
    if (objDropDirection) {
        objDropDirection->SetActive(showsDirection_);
        const Color color = board.dropLock[boardPosition] ? kEditorRed : Color::White();
        objDropDirection->Get<Image>()->color = color.WithAlpha(kArrowOpacity);
    }
    RedrawLabels();
    RedrawRailLabel();
    RedrawRescueGingerMan();
}

void MapToolSlot::SetActiveDirectionLayer(bool isActive) {
    showsDirection_ = isActive;
    Redraw();
}

// A picture is named after the key that it shows.
void MapToolSlot::Show(const Layer& layer, const std::string& key) {
    Ref<GameObject>& picture = this->*layer.picture;
    // An unchanged picture is kept along with its children, so a redraw costs little and labels
    // survive it.
    if (picture && picture->name == key) return;
    // The member is not reset here; with an empty key, the code counts on the `Ref` testing false
    // once its object is destroyed.
    if (picture) picture->Destroy();
    if (key.empty()) return;

    CreateChildObject(layer);
    picture->name = key;
    ShowSprite(*picture->Get<Image>(), manager_->GetBlockSprite(key));
}

void MapToolSlot::CreateChildObject(const Layer& layer) {
    auto& image = objParent->AddChild("Picture").Add<Image>();
    image.rectTransform().Place(Anchor::Center, layer.position, layer.size);
    image.preserveAspect = true;
    // Lets the pointer pass through the pictures to what lies beneath.
    image.raycastTarget = false;
    this->*layer.picture = image.gameObject();
    ResetSibling();
}

void MapToolSlot::ResetSibling() {
    // A new child comes last and would cover everything. Moving each picture to the end in table
    // order restores the stack: jelly painted after a chip ends up below it again.
    for (const Layer& layer : Layers()) {
        if (const Ref<GameObject>& picture = this->*layer.picture) picture->SetAsLastSibling();
    }
}

void MapToolSlot::RedrawLabels() {
    Board board = EditedBoard();
    if (objGenerator) {
        // The two kinds are numbered in separate lists, so the same number can appear once in
        // each. The number selected in its own list is shown in red.
        const auto& numbers = isGenerator() ? manager_->listGeneratorSlot : manager_->listGeneratorSpecialSlot;
        Text& label = LabelOn(*objGenerator, manager_->TemplateGeneratorIndex, kGeneratorLabel);
        label.text = std::to_string(numbers.NumberOf(boardPosition));
        label.color =
            numbers.NumberOf(boardPosition) == numbers.selectedDropListGeneratorNo ? kEditorRed : kGeneratorOrange;
    }
    // The order number may change while the block and its key stay the same, so both label and
    // digit are set on each redraw.
    if (objObstacle && MapData::IsNumberChocolate(board.blocks[boardPosition])) {
        Text& label = LabelOn(*objObstacle, manager_->TemplateGeneratorIndex, kNumberChocolateLabel);
        label.text = std::to_string(NumberChocolateIndex());
        ShowDigit(*objObstacle->Get<Image>(), NumberChocolateIndex());
    }
}

// Shows the cell that the rail leads to, as in "(3,4)". It has no key to compare, so the text is
// written every time, while the object is made only when missing.
void MapToolSlot::RedrawRailLabel() {
    Board board = EditedBoard();
    const auto link = board.dicRailNextPosition.find(boardPosition);
    if (link == board.dicRailNextPosition.end() || IsNull()) {
        if (objRailNextPosition) objRailNextPosition->Destroy();
        return;
    }
    if (!objRailNextPosition) {
        objRailNextPosition = Instantiate(manager_->TemplateRailNextText, objParent.get());
        objRailNextPosition->transform().SetLocalPosition(kRailLabel);
        // The text was added on top of everything and has to drop to its own row in the stack.
        ResetSibling();
    }
    objRailNextPosition->Get<Text>()->text = fmt::format("({0},{1})", link->second.x, link->second.y);
}

void MapToolSlot::RedrawRescueGingerMan() {
    // `Reveals` is not asked, which is why the figure remains visible on an absent cell.
    const RescueGingerManSize size = EditedBoard().rescueGinerManSize[boardPosition];
    const std::string key = RescueFigureKey(size);
    if (objRescueGingerMan && objRescueGingerMan->name == key) return;
    if (objRescueGingerMan) objRescueGingerMan->Destroy();

    const auto figure = manager_->dicTemplateRescueGingerMan.find(key);
    // The old figure is already gone here, so a size without a template leaves the cell with none.
    if (figure == manager_->dicTemplateRescueGingerMan.end()) return;
    objRescueGingerMan = Instantiate(figure->second, manager_->ObjParentRescueGingerMan.get());
    objRescueGingerMan->name = key;
    // The figure has another parent, so the corner at (-50, 50) in the cell's units is converted
    // to a scene position. This happens only on creation; a redraw with the same key does not move
    // it.
    objRescueGingerMan->transform().SetPosition(objParent->transform().TransformPoint({-kSize / 2, kSize / 2, 0}));
}

std::string RescueFigureKey(RescueGingerManSize size) {
    return fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size));
}

}  // namespace hm
