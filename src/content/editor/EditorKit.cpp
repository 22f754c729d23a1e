/*
 * Provides the controls from which the editor's panels are made: labels, buttons, check boxes,
 * number fields, sliders, grids and scrolling lists. Positions come as a Box measured from the
 * parent's top left corner with y pointing down, and Node turns that into the scene's own
 * coordinates. Most controls are a Node with a plate, on which a component is set up and its
 * handler attached; Brighten gives many of them the same reaction to the pointer. Pictures and
 * labels ignore the pointer, so that a press reaches the control beneath them.
 */
#include "content/editor/EditorKit.h"

#include "editor/SceneMapTool.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/controls/ScrollRect.h"

namespace hm::EditorKit {
namespace {

constexpr float kCaptionHeight = 18;
constexpr float kScrollbarWidth = 8;

Image& Icon(GameObject& parent, const char* sprite, Vec2 anchor, Vec2 position, Color color) {
    auto& icon = parent.AddChild("Icon").Add<Image>(sprite);
    icon.rectTransform().SetAnchors(anchor, anchor).SetAnchoredPosition(position);
    icon.SetNativeSize();
    icon.color = color;
    icon.raycastTarget = false;
    return icon;
}

// The parent already stands at the box's place, so only the box's size is used and the label
// covers its parent from (0, 0).
Text& CentredLabel(GameObject& parent, std::string text, Box box) {
    return Label(parent, std::move(text), {0, 0, box.width, box.height}, {.alignment = Anchor::Center});
}

// Dims its label along with its plate.
class EditorButton final : public Button {
    // The base class handles the button's own transition first, then the label follows: 0.4 opaque
    // when disabled, fully opaque in any other state. The check covers a button that has no label
    // at the time.
    void DoStateTransition(SelectionState state, bool instant) override {
        Button::DoStateTransition(state, instant);
        Text* label = gameObject().GetInChildren<Text>();
        if (label) label->color.a = state == SelectionState::Disabled ? 0.4f : 1;
    }
};

}  // namespace

GameObject& NewCanvas(GameObject& parent) {
    // This camera takes the UI layer alone, so the canvas below has to be put on that layer to be
    // seen.
    auto& camera = parent.AddChild("UICamera").Add<Camera>(0, LayerMask(Layer::UI));
    GameObject& canvas = parent.AddChild("MainCanvas");
    canvas.layer = Layer::UI;
    canvas.Add<CanvasScaler>().referenceResolution = SceneMapTool::kScreenSize;
    canvas.Add<Canvas>().SetCamera(camera);
    // Created first so that everything added to the canvas later is drawn over it.
    Fill(canvas, "Backdrop").Add<Image>().color = kDesk;
    return canvas;
}

GameObject& Node(GameObject& parent, std::string name, Box box) {
    GameObject& node = parent.AddChild(std::move(name));
    // Finds the box's middle and flips y. The box {24, 922, 1232, 30} has its centre at 24 + 616 =
    // 640 and -922 - 15 = -937.
    const Vec2 centre(box.x + box.width / 2, -box.y - box.height / 2);
    // A pivot in the centre makes later scaling and turning happen about the middle, as when a
    // button shrinks under a press.
    RectTransform::Of(node).Place(Anchor::TopLeft, centre, {box.width, box.height}).SetPivot(Anchor::Center);
    return node;
}

GameObject& Fill(GameObject& parent, std::string name, Insets insets) {
    return RectTransform::Of(parent.AddChild(std::move(name))).Stretch(insets).gameObject();
}

Image& Plate(GameObject& object, Color color, const char* sprite) {
    auto& image = object.Add<Image>(sprite, ImageType::Sliced);
    image.color = color;
    return image;
}

Image& Picture(GameObject& parent, std::string_view key, Box box) {
    auto& image = Node(parent, "Picture", box).Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    // An empty key leaves the image without a sprite, to be set later. Any other key must exist in
    // EditorPictures, since at() fails on an unknown one.
    ShowSprite(image, key.empty() ? nullptr : &EditorPictures().at(std::string(key)));
    return image;
}

Text& Label(GameObject& parent, std::string text, Box box, const LabelStyle& style) {
    auto& label = Node(parent, "Label", box).Add<Text>(std::move(text));
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = style.alignment;
    // A text longer than its box runs on past the edge in one line. Hint switches this back to
    // wrapping.
    label.horizontalOverflow = HorizontalOverflow::Overflow;
    // Shows tags and angle brackets in a text as they are written.
    label.richText = false;
    label.raycastTarget = false;
    return label;
}

Text& Caption(GameObject& parent, std::string text, float x, float y, float width) {
    return Label(parent, std::move(text), {x, y, width, kCaptionHeight}, {13, kFaintInk});
}

Text& Hint(GameObject& parent, std::string text, Box box) {
    Text& hint = Label(parent, std::move(text), box, {13, kFaintInk, Anchor::TopLeft});
    hint.horizontalOverflow = HorizontalOverflow::Wrap;
    hint.lineSpacing = 1.2f;
    return hint;
}

void Brighten(Selectable& control) {
    // State colours multiply the graphic's own. At rest a control is thus held to 0xd4 / 0xff,
    // about 83 percent, which leaves room to light up to its full colour under the pointer.
    control.colors.normal = control.colors.selected = Color::Hex(0xd4d4d4);
    control.colors.highlighted = Color::White();
    control.colors.pressed = Color::Hex(0xb0b0b0);
    control.colors.disabled = Color::Hex(0x909090, 0.5f);
}

Button& PushButton(GameObject& parent, std::string name, std::string text, Box box, Action onClick, Color color) {
    GameObject& object = Node(parent, std::move(name), box);
    Plate(object, color);
    // Added before the button component, so that EditorButton can find the label in its state
    // changes.
    CentredLabel(object, std::move(text), box);
    auto& button = object.Add<EditorButton>();
    button.pressedScale = 0.97f;
    button.onClick.Add(std::move(onClick));
    Brighten(button);
    return button;
}

Button& ArrowButton(GameObject& parent, std::string name, float angle, Box box, Action onClick) {
    Button& button = PushButton(parent, std::move(name), "", box, std::move(onClick));
    // The chevron is turned about its centre, so one sprite serves every direction.
    Icon(button.gameObject(), "EditorChevron", Anchor::Center, {0, 0}, kInk).transform().SetLocalAngle(angle);
    return button;
}

Toggle& CheckBox(GameObject& parent, const std::string& text, Box box, Callback<bool> onChanged) {
    constexpr float kSide = 20;
    GameObject& object = Node(parent, text, box);
    // An invisible image over the whole box catches presses, so that clicking the text works as
    // well as clicking the square.
    object.Add<Image>().color = Color::Clear();
    // Centres the square in the height: a box 26 high gives (26 - 20) / 2 = 3 above and below.
    GameObject& square = Node(object, "Box", {0, (box.height - kSide) / 2, kSide, kSide});
    Label(object, text, {kSide + kGap, 0, box.width - kSide - kGap, box.height}, {.size = 14});

    auto& toggle = object.Add<Toggle>();
    // The states colour the square, not the invisible image on the control itself.
    toggle.targetGraphic = Plate(square, kControl);
    toggle.graphic = Icon(square, "EditorTick", Anchor::Center, {0, 0}, kAccent);
    toggle.onValueChanged.Add(std::move(onChanged));
    Brighten(toggle);
    return toggle;
}

Toggle& Latch(GameObject& parent, const std::string& text, Box box, Callback<bool> onChanged) {
    GameObject& object = Node(parent, text, box);
    Plate(object, kControl);
    auto& toggle = object.Add<Toggle>();
    // Brighten does not reach this plate, so it is darkened by the same grey by hand and matches a
    // green button at rest. It is made before the label, which therefore stays readable on top of
    // it.
    toggle.graphic = Plate(Fill(object, "Lit"), kConfirm * Color::Hex(0xd4d4d4));
    CentredLabel(object, text, box).fontSize = 13;
    toggle.onValueChanged.Add(std::move(onChanged));
    Brighten(toggle);
    return toggle;
}

InputField& NumberField(GameObject& parent, std::string name, Box box, int characterLimit) {
    GameObject& object = Node(parent, std::move(name), box);
    Plate(object, kWell);
    auto& field = object.Add<InputField>();
    // The states colour the rim and leave the well dark. The rim is white, so the state colours
    // chosen below appear unchanged.
    field.targetGraphic = Plate(Fill(object, "Rim"), Color::White(), "EditorFrame");
    field.colors.normal = kControl.WithAlpha(0.6f);
    field.colors.highlighted = field.colors.pressed = kFaintInk;
    field.colors.selected = kAccent;
    field.textComponent = CentredLabel(object, "", box);
    // Whole numbers are the default; a caller that needs fractions changes this on the returned
    // field.
    field.contentType = ContentType::IntegerNumber;
    field.characterLimit = characterLimit;
    return field;
}

Dropdown& Choice(GameObject& parent, std::string name, Box box, Callback<int> onChanged) {
    GameObject& object = Node(parent, std::move(name), box);
    Plate(object, kControl);
    Icon(object, "EditorChevron", Anchor::Right, {-15, 0}, kFaintInk);
    auto& dropdown = object.Add<Dropdown>();
    // Starts 12 from the left and is 36 narrower than the box, which leaves 24 units on the right
    // for the chevron.
    dropdown.captionText = Label(object, "", {12, 0, box.width - 36, box.height});
    dropdown.listStyle = {"EditorPlate", kControl, kConfirm, kFaintInk, 28, 16};
    dropdown.onValueChanged.Add(std::move(onChanged));
    Brighten(dropdown);
    return dropdown;
}

Slider& WholeSlider(GameObject& parent, std::string name, Box box, int min, int max, Callback<float> onChanged) {
    constexpr float kKnob = 20, kGroove = 6;
    GameObject& object = Node(parent, std::move(name), box);
    object.Add<Image>().color = Color::Clear();
    // The track is half a knob shorter at either end, because the knob is centred on its value. In
    // a box 200 wide the track runs from 10 to 190, and the knob reaches exactly 0 and 200.
    GameObject& track = Node(object, "Track", {kKnob / 2, (box.height - kGroove) / 2, box.width - kKnob, kGroove});
    Plate(track, kWell);

    auto& slider = object.Add<Slider>();
    slider.fillRect = Plate(Fill(track, "Fill"), kConfirm).rectTransform();
    slider.targetGraphic = Icon(track, "EditorDot", Anchor::Left, {0, 0}, kInk);
    slider.handleRect = slider.targetGraphic->rectTransform().SetSize(Vec2(kKnob));
    slider.minValue = float(min);
    slider.maxValue = float(max);
    slider.wholeNumbers = true;
    // Attached after the range is set, so that setting up the slider cannot call the handler.
    slider.onValueChanged.Add(std::move(onChanged));
    Brighten(slider);
    return slider;
}

// Makes a minus button, a number field and a plus button that report under one index. For index 3
// the buttons send "3L" and "3R" to onStep, and the end of an edit sends 3 to onEdited.
InputField& Stepper(GameObject& parent, int index, float x, float y, const Callback<std::string_view>& onStep,
                    const Callback<int>& onEdited) {
    constexpr float kField = 64, kStep = kControlHeight + kGap;
    const std::string number = std::to_string(index);
    // The lambda copies the callback and the number, since both must outlast this call. The text
    // it sends is a temporary, so a receiver that keeps it has to copy it.
    PushButton(parent, number + "L", "−", {x, y, kControlHeight}, [=] { onStep(number + "L"); });
    InputField& field = NumberField(parent, "Value " + number, {x + kStep, y, kField}, 4);
    PushButton(parent, number + "R", "+", {x + kStep + kField + kGap, y, kControlHeight},
               [=] { onStep(number + "R"); });
    // The typed text is not passed on, so the receiver has to read it from the field that belongs
    // to the index.
    field.onEndEdit.Add([=](const std::string&) { onEdited(index); });
    return field;
}

GameObject& TileGrid(GameObject& parent, std::string name, float y, int columns, Vec2 tileSize) {
    GameObject& grid = parent.AddChild(std::move(name));
    RectTransform::Of(grid).Place(Anchor::TopLeft, {0, -y}, {0, 0});
    auto& layout = grid.Add<GridLayoutGroup>();
    layout.cellSize = tileSize;
    layout.spacing = Vec2(kGap);
    layout.columns = columns;
    // The grid starts with no size and grows with the tiles placed in it.
    layout.fitWidth = layout.fitHeight = true;
    return grid;
}

GameObject& Tile(GameObject& parent, const std::string& key, Vec2 size) {
    // A tile taller than it is wide has a title. A size of 60 by 60 gives a picture of 54 with a
    // margin of 3; 60 by 74 gives one of 46, placed 7 from the left and 4 from the top, with the
    // title starting at 51.
    const bool titled = size.y > size.x;
    const float side = size.x - (titled ? 14 : 6);
    GameObject& tile = Node(parent, key, {0, 0, size.x, size.y});
    Plate(tile, kControl);
    Picture(tile, key, {(size.x - side) / 2, titled ? 4.0f : 3.0f, side, side});
    if (!titled) return tile;

    Text& title =
        Label(tile, EditorPictures().at(key).title, {1, side + 5, size.x - 2, 16}, {11, kInk, Anchor::Center});
    // A long title shrinks to fit its tile, down to size 9 and no further.
    title.bestFit = true;
    title.minFontSize = 9;
    return tile;
}

// Returns the object to which rows are added, not the view around it. The view is 8 units wider
// than the parent, so the scrollbar stands beyond the parent's right edge and takes no width from
// the rows.
GameObject& ScrollList(GameObject& parent, float top) {
    GameObject& view = Fill(parent, "Scroll", {.top = top, .right = -kScrollbarWidth});
    // Invisible, but it gives the view a surface for the pointer in the gaps between rows.
    view.Add<Image>().color = Color::Clear();
    view.Add<RectMask>();
    GameObject& content = view.AddChild("Rows");
    auto& layout = content.Add<VerticalLayoutGroup>();
    layout.spacing = kGap;
    layout.fitHeight = true;

    GameObject& track = view.AddChild("Scrollbar");
    track.Add<Image>().color = Color::Clear();
    // Pinned to the right edge from bottom to top; the left inset of -8 gives the track its width.
    // The handle leaves 2 of those free, so it is 6 wide.
    RectTransform::Of(track).Stretch({.left = -kScrollbarWidth}, Anchor::BottomRight, Anchor::TopRight);
    auto& bar = track.Add<Scrollbar>();
    bar.handleRect = Plate(Fill(track, "Handle", {.left = 2}), kFaintInk).rectTransform();

    auto& scroll = view.Add<ScrollRect>();
    scroll.content = RectTransform::Of(content).Place(Anchor::TopLeft, {0, 0}, {0, 0});
    scroll.verticalScrollbar = bar;
    // Stops the list at its ends instead of letting it be pulled past them.
    scroll.movement = ScrollRect::Movement::Clamped;
    return content;
}

}  // namespace hm::EditorKit
