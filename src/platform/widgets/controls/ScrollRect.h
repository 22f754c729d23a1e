#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace hm {

class ScrollRect;

/// The bar of a vertical scroll view. It sets the anchors of its handle, and hides it while everything fits.
class Scrollbar : public Selectable {
public:
    Ref<RectTransform> handleRect;

    bool Handles(PointerAction action) const override { return action != PointerAction::Scroll; }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

private:
    friend class ScrollRect;

    void Show(ScrollRect& view, float position, float visibleShare);

    Ref<ScrollRect> view_;
    float handleShare_ = 1;
    float grip_ = 0.5f;  // where the pointer holds the handle, from its lower end
};

/// Moves `content` inside `viewport` by drag, inertia and wheel. Content that is smaller than the viewport rests where
/// its pivot says. The viewport needs a `RectMask`, and a graphic (a clear one will do) to be dragged by its gaps.
class ScrollRect : public PointerHandler {
public:
    enum class Movement { Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< The content's parent; the scroll view's own rectangle unless set.
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float scrollSensitivity = 36;  ///< Units a line; a notch of the wheel is three lines.
    Vec2 velocity{0};              ///< Of the content, in units a second.

    Event<> onBeginDrag;
    Event<> onScrolled;  ///< Late in each frame in which the content has moved, whoever moved it.

    void StopMovement() { velocity = glide_ = Vec2(0); }
    /// 0 shows the content's lower end and 1 its upper end.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// Scrolls as little as it takes to show something inside the content.
    void Reveal(const RectTransform& item);

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions that the content may rest at.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Drag(Vec2 pointer);
    void Coast(float seconds);
    void ShowScrollbar();

    bool dragging_ = false;
    Vec2 grabPointer_{0}, grabPosition_{0};
    Vec2 lastPosition_{0};
    Vec2 glide_{0};  // what the wheel has asked for and the content has not yet travelled
};

}  // namespace hm
