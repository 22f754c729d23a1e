/*
 * Builds each tween from a getter, a setter and an end value, all passed through Drive to
 * Tweens::Value. Properties that can be reached by reference take the shorter way through
 * DriveField, while those of a RectTransform need their own setter.
 */
#include "platform/widgets/WidgetTweens.h"

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

namespace hm::WidgetTweens {
namespace {

template <class W, class T, class Get, class Set>
Tween Drive(W& widget, Get get, Set set, T to, float seconds) {
    // The lambdas outlive this call, so they copy this Ref instead of capturing the reference
    // parameter.
    const Ref<W> ref = widget;
    return Tweens::Value(
        widget.gameObject(), [=] { return get(*ref); }, [=](T value) { set(*ref, value); }, to, seconds);
}

template <class W, class T, class Field>
Tween DriveField(W& widget, Field field, T to, float seconds) {
    // One accessor serves as getter and setter, so it must return a reference to the field and not
    // a copy.
    return Drive(
        widget, field, [field](W& target, T value) { field(target) = value; }, to, seconds);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return DriveField(
        graphic, [](Graphic& target) -> float& { return target.color.a; }, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    // Applied to a data member, mem_fn yields a reference, as DriveField needs.
    return DriveField(group, std::mem_fn(&CanvasGroup::alpha), alpha, seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float x, float seconds) {
    const auto get = [](RectTransform& target) { return target.AnchoredPosition().x; };
    return Drive(rect, get, std::mem_fn(&RectTransform::SetAnchoredX), x, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return Drive(rect, std::mem_fn(&RectTransform::SizeDelta), std::mem_fn(&RectTransform::SetSizeDelta), sizeDelta,
                 seconds);
}

}  // namespace hm::WidgetTweens
