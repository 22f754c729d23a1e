/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * positions become a share of the track, then a value, and pass through SetValue, which notifies
 * only on a real change.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/widgets/Canvas.h"

namespace hm {
namespace {

// Rests on the enumerators' order: the two vertical directions come last.
int AxisOf(SliderDirection direction) { return direction >= SliderDirection::BottomToTop ? 1 : 0; }

bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Span(RectTransform& part, int axis, float from, float to) {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    part.SetAnchors(min, max);
}

}  // namespace

float Slider::NormalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within one whole number stays silent.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes after rounding: with a maximum of 2.5, a value of 2.5 rounds to 3 and returns
    // to 2.5.
    value_ = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
    const float start = IsReversed(direction) ? 1 : 0;
    // Right to left, a normalized value of 0.3 gives start 1 and place 0.7, so the fill spans 0.7
    // to 1.
    const float place = std::abs(start - NormalizedValue());
    if (fillRect) Span(*fillRect, AxisOf(direction), start, place);
    if (handleRect) Span(*handleRect, AxisOf(direction), place, place);
}

void Slider::OnPointer(PointerAction action, const PointerEvent& event) {
    Selectable::OnPointer(action, event);
    const bool slides = action == PointerAction::Down || action == PointerAction::Drag;
    if (!slides || event.button != MouseButton::Left || !IsInteractable()) return;

    const RectTransform& track = RectTransform::Of(handleRect ? *handleRect->gameObject().Parent() : gameObject());
    const int axis = AxisOf(direction);
    const float share = (ScreenToLocal(track, event.position) - track.LocalRect().Min())[axis] / track.Size()[axis];
    // A pointer beyond the track gives a share outside 0 to 1; SetValue clamps the result.
    SetValue(Lerp(minValue, maxValue, IsReversed(direction) ? 1 - share : share));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Applies changes made to the range or direction since the anchors were last set.
    SetValueWithoutNotify(value_);
}

}  // namespace hm
