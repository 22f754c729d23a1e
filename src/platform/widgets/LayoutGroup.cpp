/*
 * Measures the active children, aligns the block they need within the padded rectangle, and places
 * them in it. Requests gather in one queue that is worked off in the layout phase, while LayOutNow
 * does the work at once. Subclasses supply Measure and Arrange, and place each child through Put.
 * Fitting a rectangle whose size changed requests a layout from its parent's group, so changes
 * travel upwards through the same queue.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/scene/Application.h"

namespace hm {

class LayoutQueue {
public:
    LayoutQueue() {
        Application::Current().On(FramePhase::Layout, [this] { Run(); });
    }

    std::vector<Ref<LayoutGroup>> groups;

private:
    void Run() {
        for (std::size_t i = 0; i < groups.size(); ++i) {  // a group that changes size queues its parent
            // Taken out of the vector first, since a layout may append to it and move its
            // elements.
            LayoutGroup* group = groups[i].get();
            if (!group) continue;
            if (group->IsActiveAndEnabled()) group->LayOutNow();
            // Cleared only after the layout, because placing children can request this very group
            // again, and the flag still set turns that away. A disabled group is cleared too, so
            // that it can be queued once enabled.
            group->requested_ = false;
        }
        groups.clear();
    }
};

void LayoutGroup::OnAttached() {
    Widget::OnAttached();
    rectTransform().layout_ = this;
}

void LayoutGroup::RequestLayout() {
    // An inactive group must not set the flag, or it would count as queued without being so.
    // OnEnable makes the request later.
    if (IsActiveAndEnabled() && !std::exchange(requested_, true)) Service<LayoutQueue>().groups.emplace_back(this);
}

void LayoutGroup::LayOutNow() {
    std::vector<RectTransform*> children;
    for (const auto& object : gameObject().Children()) {
        RectTransform* child = object->Get<RectTransform>();
        if (child && object->ActiveSelf()) children.push_back(child);
    }

    RectTransform& own = rectTransform();
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 content = Measure(children, own.Size().x - margins.x);
    // The new size has to be set before the area is read from the rectangle below.
    if (fitWidth || fitHeight) {
        own.SetSize(
            {fitWidth ? content.x + margins.x : own.Size().x, fitHeight ? content.y + margins.y : own.Size().y});
    }

    const Rect area = Rect::Between(own.LocalRect().Min() + Vec2(padding.left, padding.bottom),
                                    own.LocalRect().Max() - Vec2(padding.right, padding.top));
    // Alignment shares out the room left over: content of 100 x 50 in an area of 300 x 200,
    // aligned top left, starts at (0, 150) from the area's corner. Content too large for the area
    // makes this negative and, so aligned, runs over to the right and below.
    const Vec2 corner = area.Min() + (area.Size() - content) * childAlignment;
    Arrange(children, Rect::Between(corner, corner + content), area);
}

void LayoutGroup::Put(RectTransform& child, const Rect& place) const {
    const Rect& own = rectTransform().LocalRect();
    // Fields are written directly so that one Fit applies them together. The child's own anchors
    // are lost, but its pivot is kept, and the position is converted to count from the group's top
    // left corner.
    child.anchorMin_ = child.anchorMax_ = Anchor::TopLeft;
    child.sizeDelta_ = place.Size();
    child.Fit(place.Min() + place.Size() * child.Pivot() - Vec2(own.x, own.Max().y));
}

Vec2 LinearLayoutGroup::Measure(Children children, float) const {
    Vec2 size(0);
    for (const RectTransform* child : children) {
        size[axis_] += child->Size()[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], child->Size()[1 - axis_]);
    }
    // The count is unsigned, so without the test an empty list would wrap round. Widths of 40 and
    // 60 with a spacing of 10 measure 110.
    if (!children.empty()) size[axis_] += spacing * float(children.size() - 1);
    return size;
}

void LinearLayoutGroup::Arrange(Children children, const Rect& block, const Rect& area) const {
    const int across = 1 - axis_;
    float travelled = 0;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        if (stretchAcross) size[across] = area.Size()[across];
        // Across the axis each child is aligned in the whole area by itself, not within the block.
        Vec2 corner = area.Min() + (area.Size() - size) * childAlignment;
        // Heights grow upwards, so a column is filled from the block's top down.
        corner[axis_] = axis_ == 0 ? block.x + travelled : block.Max().y - travelled - size.y;
        Put(*child, {corner.x, corner.y, size.x, size.y});
        travelled += size[axis_] + spacing;
    }
}

int GridLayoutGroup::ColumnsIn(float width) const {
    // Three cells of 100 with gaps of 10 need 320, and 330 / 110 must not fall just short of 3 and
    // be cut to 2.
    constexpr float kRoundingSlack = 0.01f;
    if (columns > 0) return columns;
    return std::max(1, int((width + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayoutGroup::Measure(Children children, float width) const {
    if (children.empty()) return Vec2(0);
    const int count = int(children.size()), perRow = std::min(count, ColumnsIn(width));
    // Rows are rounded up, 7 cells at 3 a row making 3 rows, and the gap after the last cell is
    // taken off each way.
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing;
}

void GridLayoutGroup::Arrange(Children children, const Rect& block, const Rect&) const {
    // The block is exactly as wide as the measured columns, so this arrives at the same number.
    const int perRow = ColumnsIn(block.width);
    for (int i = 0; RectTransform * child : children) {
        const Vec2 offset = Vec2(i % perRow, i / perRow) * (cellSize + spacing);
        Put(*child, {block.x + offset.x, block.Max().y - offset.y - cellSize.y, cellSize.x, cellSize.y});
        ++i;
    }
}

}  // namespace hm
