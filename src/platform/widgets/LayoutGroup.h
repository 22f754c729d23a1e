#pragma once

#include <span>

#include "platform/widgets/RectTransform.h"

namespace hm {

/// Places the active children of its object. It works at the end of a frame in which a child came, went or changed
/// size, or its own size changed; after changing a setting or the children's order, call `RequestLayout`.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Vec2 childAlignment = Anchor::TopLeft;
    bool fitWidth = false, fitHeight = false;  ///< Takes the size of its content.

    void RequestLayout();
    /// For code that reads the children's places in the frame in which it changed them.
    void LayOutNow();

protected:
    using Children = std::span<RectTransform* const>;

    /// The size of the children as they will be arranged in an area that wide.
    virtual Vec2 Measure(Children children, float width) const = 0;
    /// `block` has the measured size and is aligned within `area`.
    virtual void Arrange(Children children, const Rect& block, const Rect& area) const = 0;
    void Put(RectTransform& child, const Rect& place) const;

    void OnAttached() override;
    void OnEnable() override { RequestLayout(); }

private:
    friend class LayoutQueue;
    bool requested_ = false;
};

/// A row or a column of children, each with its own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool stretchAcross = false;  ///< Makes the children of a row as high as it is, those of a column as wide.

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    Vec2 Measure(Children children, float width) const override;
    void Arrange(Children children, const Rect& block, const Rect& area) const override;

private:
    int axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, row after row from the top.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 is as many as fit.

protected:
    Vec2 Measure(Children children, float width) const override;
    void Arrange(Children children, const Rect& block, const Rect& area) const override;

private:
    int ColumnsIn(float width) const;
};

}  // namespace hm
