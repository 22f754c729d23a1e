/*
 * Keeps a chosen index into a list of options and shows that option in a caption. Show builds the
 * open list as a new overlay under the root canvas, from BuildOverlay through BuildList to one
 * BuildItem per option, and Hide destroys it. The items carry indexes into options_, so replacing
 * the options closes the list first. A click on an item closes the list and goes through SetValue,
 * which clamps the index and notifies.
 */
#include "platform/widgets/controls/Dropdown.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "platform/widgets/events/EventTrigger.h"

namespace hm {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kListPadding = 4;
constexpr float kScrollbarWidth = 8;
constexpr float kTextInset = 8;
constexpr float kChosenOpacity = 0.55f;

GameObject& AddStretched(GameObject& parent, std::string name, Insets insets = {}) {
    GameObject& child = parent.AddChild(std::move(name));
    RectTransform::Of(child).Stretch(insets);
    return child;
}

Scrollbar& AddScrollbar(GameObject& list, Color color) {
    GameObject& track = list.AddChild("Scrollbar");
    // Both anchors lie on the list's right edge, so -8 - 4 = -12 starts the track 12 units inside
    // it and 4 ends it 4 units inside, which leaves a width of 8.
    const Insets insets{-kScrollbarWidth - kListPadding, kListPadding, kListPadding, kListPadding};
    RectTransform::Of(track).Stretch(insets, Anchor::BottomRight, Anchor::TopRight);
    track.Add<Image>().color = Color::Clear();
    auto& handle = AddStretched(track, "Handle", {.left = kScrollbarWidth / 2}).Add<Image>();
    handle.color = color;
    auto& bar = track.Add<Scrollbar>();
    bar.handleRect = handle.rectTransform();
    return bar;
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    Hide();
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compares after clamping, so with 3 options and value 2, asking for 5 notifies nobody.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, because an empty list has the upper bound -1 and must still
    // give 0.
    value_ = std::max(0, std::min(index, int(options_.size()) - 1));
    ShowCaption();
}

void Dropdown::Show() {
    Canvas* canvas = gameObject().GetInParent<Canvas>();
    // A second Show while the list is open must not replace overlay_, or Hide could no longer
    // reach the first list.
    if (overlay_ || !canvas || options_.empty()) return;
    overlay_ = GameObject::Build("DropdownList", &canvas->Root().gameObject(),
                                 [this](GameObject& overlay) { BuildOverlay(overlay); });
}

void Dropdown::Hide() {
    if (overlay_) overlay_->Destroy();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::ShowCaption() {
    const DropdownOption option = options_.empty() ? DropdownOption() : options_[std::size_t(value_)];
    if (captionText) captionText->text = option.text;
    if (!captionImage) return;
    captionImage->SetSprite(option.image);
    captionImage->SetEnabled(!option.image.empty());
}

// The list hangs below the control, or stands on it where there is no room below.
void Dropdown::BuildOverlay(GameObject& overlay) {
    // Stretched over the root canvas first, so that its rectangle can serve as the limits for
    // placing the list.
    const Rect screen = RectTransform::Of(overlay).Stretch().LocalRect();
    overlay.Add<Canvas>().sortingOrder = kListSortingOrder;
    GameObject& blocker = AddStretched(overlay, "Blocker");
    blocker.Add<Image>().color = Color::Clear();
    // Covers the whole overlay and is added before the list, so a press beside the list lands here
    // and closes it.
    blocker.Add<EventTrigger>().On(PointerAction::Down, {this, [this](const PointerEvent&) { Hide(); }});

    // The control and the overlay may have different transforms, so the control's corners go
    // through world space into the overlay's own units.
    const Affine toOverlay = overlay.transform().World().Inverse();
    const Rect world = rectTransform().WorldRect();
    const Rect control = Rect::Between(toOverlay.Apply(world.Min()), toOverlay.Apply(world.Max()));
    const int visible = std::min(int(options_.size()), listStyle.maxVisibleItems);
    const Vec2 size(control.width, float(visible) * listStyle.itemHeight + 2 * kListPadding);
    // With y pointing up, a control at y 50 and a list 92 high (3 items of 28 plus padding) would
    // reach down to -42; if the screen starts at 0, the list stands on the control's top edge
    // instead.
    const float bottom = control.y - size.y >= screen.y ? control.y - size.y : control.Max().y;

    GameObject& list = overlay.AddChild("List");
    // The place is counted from the overlay's bottom left corner, while `control` is in local
    // coordinates, hence the subtraction.
    RectTransform::Of(list).Place(Anchor::BottomLeft, Vec2(control.x, bottom) - screen.Min(), size);
    BuildList(list);
}

void Dropdown::BuildList(GameObject& list) {
    list.Add<Image>(listStyle.backgroundSprite, ImageType::Sliced).color = listStyle.background;
    GameObject& viewport = AddStretched(list, "Viewport", Insets::All(kListPadding));
    GameObject& content = viewport.AddChild("Content");

    auto& scroll = list.Add<ScrollRect>();
    scroll.viewport = viewport.Add<RectMask>().rectTransform();
    const Vec2 size(scroll.viewport->Size().x, float(options_.size()) * listStyle.itemHeight);
    scroll.content = RectTransform::Of(content).Place(Anchor::Top, {0, 0}, size);
    scroll.movement = ScrollRect::Movement::Clamped;
    scroll.scrollSensitivity = listStyle.itemHeight;
    if (int(options_.size()) > listStyle.maxVisibleItems) {
        scroll.verticalScrollbar = AddScrollbar(list, listStyle.scrollHandle);
    }

    for (int i = 0; i < int(options_.size()); ++i) BuildItem(content.AddChild("Item " + std::to_string(i)), i);
    // Aims to put the chosen item in the middle: value 10 with 14 visible items scrolls 3 items
    // down. The result can be out of range, as value 2 gives -5, and the position is then read and
    // written back through the ScrollRect.
    const int topItem = value_ - listStyle.maxVisibleItems / 2;
    scroll.content->SetAnchoredY(float(topItem) * listStyle.itemHeight);
    scroll.SetVerticalPosition(scroll.VerticalPosition());
}

void Dropdown::BuildItem(GameObject& item, int index) {
    const float height = listStyle.itemHeight, top = float(index) * height;
    // Both anchors are on the content's top edge, so the bottom inset is negative: item 2 at
    // height 28 runs from 56 to 84 below the top.
    RectTransform::Of(item).Stretch({.top = top, .bottom = -top - height}, Anchor::TopLeft, Anchor::TopRight);
    item.Add<Image>().color = listStyle.highlight;

    auto& button = item.Add<Button>();
    button.pressedScale = 1;
    // The highlight image is transparent at rest except on the current choice. The selected state
    // gets the same look, so having the focus does not mark an item as chosen.
    button.colors.normal.a = index == value_ ? kChosenOpacity : 0;
    button.colors.selected = button.colors.normal;
    button.onClick.Add({this, [this, index] {
                            Hide();
                            SetValue(index);
                        }});

    const DropdownOption& option = options_[std::size_t(index)];
    if (!option.image.empty()) {
        auto& picture = item.AddChild("Picture").Add<Image>(option.image);
        picture.rectTransform().Place(Anchor::Left, {kListPadding, 0}, Vec2(height));
        picture.preserveAspect = true;
    }
    // Without a picture the label starts at 8; with one at height 28 it starts at 36, which leaves
    // 4 units after the picture's end at 32.
    const float indent = kTextInset + (option.image.empty() ? 0 : height);
    auto& label = AddStretched(item, "Label", {.left = indent}).Add<Text>(option.text);
    label.alignment = Anchor::Left;
    label.horizontalOverflow = HorizontalOverflow::Overflow;
    if (!captionText) return;
    label.font = captionText->font;
    label.fontSize = captionText->fontSize;
    label.color = captionText->color;
}

}  // namespace hm
