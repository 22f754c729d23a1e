/*
 * Keeps the anchored position, the transform's position and the rectangle in step. The setters
 * store their values and end in Fit, which places the object against its parent's rectangle. If
 * its own rectangle changed, Fit also refits the children at once and requests layouts from the
 * groups concerned. Code may move the transform directly, so the anchored position is read back
 * from there before each refit.
 */
#include "platform/widgets/RectTransform.h"

#include <glm/common.hpp>

#include "platform/widgets/LayoutGroup.h"

namespace hm {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    return SetAnchoredPosition(anchoredPosition);
}

RectTransform& RectTransform::Stretch(Insets insets, Vec2 anchorMin, Vec2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = {-insets.left - insets.right, -insets.bottom - insets.top};
    // Adding the size delta times the pivot moves from the lower left corner to the pivot. Insets
    // of 10 on the left and 30 on the right, with a central pivot, give a delta of -40 and a
    // position of 10 - 20 = -10.
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) + sizeDelta_ * pivot_);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    // The current position is read before Fit replaces the origin, so a direct move still counts
    // from the old anchors.
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    return SetAnchoredPosition(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = transform().LocalPosition();
    // While the transform is where Fit put it, the stored value is returned, free of rounding from
    // the subtraction. After a direct move, the position is derived from the transform.
    return local == placedAt_ ? anchored_ : local - origin_;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Fit(position);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    return SetAnchoredPosition(AnchoredPosition());
}

// With anchors 200 apart, a size of 150 becomes a delta of -50.
RectTransform& RectTransform::SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan().Size()); }

Rect RectTransform::WorldRect() const {
    const Affine& world = transform().World();
    const Vec2 across = world.ApplyToVector({rect_.width, 0}), up = world.ApplyToVector({0, rect_.height});
    // The extents of both turned sides add up along each axis: 100 x 50 turned by 45 degrees gives
    // a box of about 106 x 106.
    return Rect::Around(world.Apply(rect_.Center()), glm::abs(across) + glm::abs(up));
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& world = transform().World();
    // A scale of 0 leaves no inverse, and such a rectangle contains no point.
    return world.Determinant() != 0 && rect_.Contains(world.Inverse().Apply(point));
}

void RectTransform::OnAttached() {
    if (GameObject* parent = gameObject().Parent()) parent_ = parent->Get<RectTransform>();
    // A position the object already had is taken over as its anchored position.
    Fit(transform().LocalPosition());
}

void RectTransform::OnParentChanged() {
    RectTransform* parent = gameObject().Parent() ? gameObject().Parent()->Get<RectTransform>() : nullptr;
    if (parent_ == parent) return;
    // Asked once before and once after the switch, so that the old parent's group closes the gap
    // and the new one makes room.
    RequestParentLayout();
    parent_ = parent;
    RequestParentLayout();

    // A move that kept the local position keeps the anchored one too; any other has kept the place on screen.
    const Vec2 local = transform().LocalPosition();
    // The stored origin still belongs to the old parent, so it is worked out afresh here.
    const Rect span = AnchorSpan();
    Fit(local == placedAt_ ? anchored_ : local - (span.Min() + span.Size() * pivot_));
}

Rect RectTransform::AnchorSpan() const {
    const Rect outer = parent_ ? parent_->rect_ : Rect();
    return Rect::Between(outer.Min() + outer.Size() * anchorMin_, outer.Min() + outer.Size() * anchorMax_);
}

void RectTransform::Fit(Vec2 anchoredPosition) {
    const Rect span = AnchorSpan();
    origin_ = span.Min() + span.Size() * pivot_;
    anchored_ = anchoredPosition;
    placedAt_ = origin_ + anchored_;
    transform().SetLocalPosition(placedAt_);

    const Vec2 size = span.Size() + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children depend only on this rectangle in its own space, so a mere move ends here. This also
    // stops the recursion where nothing changed.
    if (std::exchange(rect_, rect) == rect) return;
    RefitChildren();
    RequestParentLayout();
    if (layout_) layout_->RequestLayout();
}

void RectTransform::RefitChildren() {
    for (const auto& object : gameObject().Children()) {
        RectTransform* child = object->Get<RectTransform>();
        if (!child) continue;
        // A child may have got its rectangle before this object had one, and so know no parent
        // yet.
        child->parent_ = this;
        child->Fit(child->AnchoredPosition());
    }
}

void RectTransform::RequestParentLayout() const {
    if (parent_ && parent_->layout_) parent_->layout_->RequestLayout();
}

}  // namespace hm
