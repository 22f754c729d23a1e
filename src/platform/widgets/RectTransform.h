#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Fading.h"

namespace hm {

class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;

/// Points of a rectangle, as anchors and pivots name them.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }
};

/// Gives an object a rectangle that hangs from its parent's. The pivot is the object's position, so it may be moved
/// through the anchored position and through the transform alike. Every change takes effect at once, also on inactive
/// objects. Under a parent without a rectangle, the anchors all lie on that parent's position.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added when missing: 100 x 100, anchored and pivoted at the centre.
    static RectTransform& Of(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

    /// A fixed size, with `anchor` as both anchors and the pivot: `Place(Anchor::TopLeft, {10, -10}, {200, 40})`.
    RectTransform& Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
    /// Spans the anchors, by default the whole parent, less the insets. The pivot stays.
    RectTransform& Stretch(Insets insets = {}, Vec2 anchorMin = Vec2(0), Vec2 anchorMax = Vec2(1));

    /// These keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }

    /// From the pivot's own point between the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    RectTransform& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return rect_.Size(); }
    RectTransform& SetSize(Vec2 size);

    /// In the object's own space.
    const Rect& LocalRect() const { return rect_; }
    /// The upright box around it.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Below 1, the object and all on it are drawn pushed in. Nothing else knows of it.
    Fading<float> drawnScale{1};

protected:
    void OnAttached() override;
    void OnEnable() override { RequestParentLayout(); }
    void OnDisable() override { RequestParentLayout(); }
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutGroup;
    friend class RectMask;

    Rect AnchorSpan() const;
    void Fit(Vec2 anchoredPosition);
    void RefitChildren();
    void RequestParentLayout() const;

    Vec2 anchorMin_ = Anchor::Center, anchorMax_ = Anchor::Center, pivot_ = Anchor::Center;
    Vec2 sizeDelta_{100};
    Vec2 anchored_{0};
    Vec2 origin_{0};    // where the anchored position counts from, in the parent's space
    Vec2 placedAt_{0};  // the local position that the anchored position last gave
    Rect rect_;
    Ref<RectTransform> parent_;

    // The widgets on this object, so that a walk over a canvas needs no search for them.
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
    Ref<RectMask> mask_;
    Ref<LayoutGroup> layout_;
    bool isCanvas_ = false;
};

/// Base of the components that need a rectangle; adding one gives its object a rectangle.
class Widget : public Component {
public:
    RectTransform& rectTransform() const { return *rect_; }

protected:
    void OnAttached() override { rect_ = RectTransform::Of(gameObject()); }

private:
    Ref<RectTransform> rect_;
};

}  // namespace hm
