/*
 * Moves content within a viewport by drag, wheel and inertia, and keeps a vertical bar in step
 * with it. A drag places the content at once, while the wheel only adds to glide_; LateUpdate lets
 * Coast spend glide_ and velocity when no drag is on. LateUpdate then compares the position with
 * the previous frame's, which gives the drag its velocity and onScrolled its cause. The limits
 * come from Range(), computed anew from the current layout. The bar receives its place through
 * Show and answers through SetVerticalPosition.
 */
#include "platform/widgets/controls/ScrollRect.h"

#include <glm/common.hpp>

#include "platform/widgets/Canvas.h"

namespace hm {
namespace {

constexpr float kLinesPerNotch = 3;

// Rates are per second, of exponential decays.
constexpr float kFriction = 2;
constexpr float kFrictionPastTheEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kWheelGlide = 18;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.1f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kShortestHandle = 24;

Vec2 Clamp(Vec2 position, const Rect& range) { return glm::clamp(position, range.Min(), range.Max()); }

// The part of `distance` that a decay covers in one frame; all of it once it is too small to see.
Vec2 Approach(Vec2 distance, float rate, float seconds) {
    // Two half steps cover as much as one whole step, so the motion does not depend on the frame
    // rate. Returning a tiny rest whole lets glide_ reach exactly zero, which Coast tests for.
    return Length(distance) < kRestDistance ? distance : distance * (1 - std::exp(-rate * seconds));
}

// Pulling past the end yields ever less, and never a whole view.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) {
    // A pull of 100 in a view of 200 gives 55 / (55 / 200 + 1), about 43. The lower bound of 1
    // avoids a division by zero in an empty view.
    return pull * kRubberStiffness / (glm::abs(pull) * kRubberStiffness / glm::max(viewSize, 1.0f) + 1.0f);
}

}  // namespace

void Scrollbar::OnPointer(PointerAction action, const PointerEvent& event) {
    Selectable::OnPointer(action, event);
    const bool slides = action == PointerAction::Down || action == PointerAction::Drag;
    // A handle that fills the track has nowhere to go, and 1 - handleShare_ below would be zero.
    if (!slides || event.button != MouseButton::Left || !view_ || handleShare_ >= 1) return;

    const Rect& track = rectTransform().LocalRect();
    const float place = (ScreenToLocal(rectTransform(), event.position).y - track.y) / track.height;
    if (action == PointerAction::Down) {
        // A press on the handle keeps its grip, so the handle does not jump; a press beside it
        // centres the handle on the pointer. With the handle from 0.2 to 0.6, a press at 0.3 gives
        // a grip of 0.25.
        grip_ = (place - handleRect->AnchorMin().y) / handleShare_;
        if (grip_ < 0 || grip_ > 1) grip_ = 0.5f;
    }
    // Inverts the formula for `low` in Show: (0.3 - 0.25 * 0.4) / 0.6 is a third, which puts the
    // lower end back at 0.2.
    view_->SetVerticalPosition((place - grip_ * handleShare_) / (1 - handleShare_));
}

void Scrollbar::Show(ScrollRect& view, float position, float visibleShare) {
    view_ = view;
    // Long content would shrink the handle to a sliver, so it keeps at least 24 units: 0.12 of a
    // track of 200. A track shorter than that gives 1.
    handleShare_ = Clamp01(std::max(visibleShare, kShortestHandle / rectTransform().Size().y));
    const float low = position * (1 - handleShare_);
    const Vec2 min(0, low), max(1, low + handleShare_);
    if (handleRect->AnchorMin() != min || handleRect->AnchorMax() != max) handleRect->SetAnchors(min, max);
    handleRect->gameObject().SetActive(visibleShare < 1);
}

float ScrollRect::VerticalPosition() const {
    const Rect range = Range();
    // The scale runs against the anchored position: content pushed up to the range's maximum shows
    // its lower end, 0. In a range from -300 to 0, a position of -300 gives 1. Without room to
    // scroll the answer is 1.
    return range.height > 0 ? Clamp01((range.Max().y - content->AnchoredPosition().y) / range.height) : 1;
}

void ScrollRect::SetVerticalPosition(float position) {
    const Rect range = Range();
    StopMovement();
    content->SetAnchoredY(range.Max().y - Clamp01(position) * range.height);
}

void ScrollRect::Reveal(const RectTransform& item) {
    const RectTransform& view = viewport ? *viewport : rectTransform();
    const Rect wanted = item.WorldRect(), seen = view.WorldRect();
    // An edge that is already in view adds nothing. An item 30 below the lower edge gives +30,
    // which lifts the content.
    const Vec2 shift = glm::max(seen.Min() - wanted.Min(), 0.0f) + glm::min(seen.Max() - wanted.Max(), 0.0f);
    StopMovement();
    // The gap is measured in world space but anchored positions are in the view's units, so its
    // scale and rotation must be undone first.
    const Vec2 local = view.transform().World().Inverse().ApplyToVector(shift);
    content->SetAnchoredPosition(content->AnchoredPosition() + local * Axes());
}

// Rests on the order of the enumerators. Refusing everything without content lets OnPointer use it
// unchecked.
bool ScrollRect::Handles(PointerAction action) const { return content && action >= PointerAction::BeginDrag; }

void ScrollRect::OnPointer(PointerAction action, const PointerEvent& event) {
    const Vec2 position = content->AnchoredPosition();
    if (action == PointerAction::Scroll) {
        const Vec2 step =
            (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.scrollDelta.y * kLinesPerNotch * scrollSensitivity;
        // Clamps the destination, not the step, so that turns of the wheel add up but never aim
        // past an end: 20 units short of it, a step of 108 leaves a glide of 20.
        glide_ = Clamp(position + glide_ + step, Range()) - position;
        velocity = Vec2(0);
        return;
    }
    if (event.button != MouseButton::Left) return;

    const Vec2 pointer = ScreenToLocal(*viewport, event.position);
    dragging_ = action != PointerAction::EndDrag;
    if (action == PointerAction::BeginDrag) {
        StopMovement();
        // Measured from the press, not from where the drag was recognised, so the content makes up
        // the distance moved before that.
        grabPointer_ = ScreenToLocal(*viewport, event.pressPosition);
        grabPosition_ = position;
        onBeginDrag();
    }
    if (action == PointerAction::Drag) Drag(pointer);
}

void ScrollRect::Awake() {
    if (!viewport) viewport = rectTransform();
}

void ScrollRect::OnDisable() {
    // A disabled handler is sent no EndDrag, and a flag left set would keep Coast from running
    // later.
    dragging_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (!dragging_) Coast(seconds);

    const Vec2 moved = content->AnchoredPosition() - lastPosition_;
    lastPosition_ = content->AnchoredPosition();
    // Smoothed speed of the drag, left for Coast at release; holding still first lets it die away.
    // Moving 10 units in a sixtieth of a second is 600 a second, of which the first frame takes
    // about 170.
    if (dragging_ && inertia && seconds > 0)
        velocity += Approach(moved / seconds - velocity, kVelocitySmoothing, seconds);
    ShowScrollbar();
    if (moved != Vec2(0)) onScrolled();
}

Rect ScrollRect::Range() const {
    const Rect& view = (viewport ? *viewport : rectTransform()).LocalRect();
    const Vec2 position = content->AnchoredPosition();
    const Vec2 corner = Vec2(content->transform().LocalPosition()) + content->LocalRect().Min();
    const Vec2 excess = content->Size() - view.Size();
    // Highest position: the lower corners of content and view meet. Smaller content is raised by
    // its pivot's share of the free space: 120 in a view of 200 with pivot 1 rises by 80, to the
    // top.
    const Vec2 max = position + view.Min() - corner - glm::min(excess, 0.0f) * content->Pivot();

    Vec2 low = max - glm::max(excess, 0.0f), high = max;
    // An axis that does not scroll shrinks to the current position, so clamping leaves it alone.
    if (!horizontal) low.x = high.x = position.x;
    if (!vertical) low.y = high.y = position.y;
    return Rect::Between(low, high);
}

void ScrollRect::Drag(Vec2 pointer) {
    // Reckoned from the grab, not from the last event, so what clamping or rubber took away does
    // not build up and the content returns with the pointer.
    const Vec2 wanted = grabPosition_ + (pointer - grabPointer_) * Axes();
    const Vec2 inside = Clamp(wanted, Range());
    const Vec2 stretch = movement == Movement::Elastic ? Rubber(wanted - inside, viewport->Size()) : Vec2(0);
    content->SetAnchoredPosition(inside + stretch);
}

void ScrollRect::Coast(float seconds) {
    const Vec2 position = content->AnchoredPosition();
    const Rect range = Range();
    Vec2 back = Clamp(position, range) - position;
    if (Length(back) < kRestDistance) back = Vec2(0);
    if (back == Vec2(0) && velocity == Vec2(0) && glide_ == Vec2(0)) return;

    velocity *= std::exp(-(back == Vec2(0) ? kFriction : kFrictionPastTheEnd) * seconds);
    if (Length(velocity) < kRestSpeed) velocity = Vec2(0);
    const Vec2 glided = Approach(glide_, kWheelGlide, seconds);
    glide_ -= glided;

    const Vec2 next = position + glided + velocity * Axes() * seconds;
    const Vec2 inside = Clamp(next, range);
    // Only the part beyond the end shrinks, to about 82% in a sixtieth of a second.
    const Vec2 outside = (next - inside) * std::exp(-kSpringBack * seconds);
    const bool stretches = movement == Movement::Elastic && Length(outside) >= kRestDistance;
    // Reached in Clamped mode, or once the stretch is too small to see; speed left over would push
    // against the end again.
    if (!stretches && next != inside) velocity = Vec2(0);
    content->SetAnchoredPosition(stretches ? inside + outside : inside);
}

void ScrollRect::ShowScrollbar() {
    if (!verticalScrollbar) return;
    const float height = content->Size().y;
    verticalScrollbar->Show(*this, VerticalPosition(), height > 0 ? viewport->Size().y / height : 1);
}

}  // namespace hm
