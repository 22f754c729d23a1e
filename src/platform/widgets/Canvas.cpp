/*
 * Fits canvases to their camera's view, draws their widgets and finds those under a screen point.
 * Drawing and hit-testing each walk the object tree from the canvas down, parents before children,
 * and turn back at another canvas. A nested canvas takes its camera from the outer one and starts
 * its drawing with the alpha of the groups above it.
 */
#include "platform/widgets/Canvas.h"

#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

// A pressed button drops by this share of its height for each unit of scale that it loses.
constexpr float kSinkDepth = 0.5f;

// Treats a missing widget and a disabled one alike, so callers need a single null test.
template <class T>
T* IfEnabled(const Ref<T>& widget) {
    return widget && widget->Enabled() ? widget.get() : nullptr;
}

// The map of the world that draws the rectangle smaller and lower.
Affine PushedIn(const RectTransform& rect, float scale) {
    const Rect box = rect.WorldRect();
    // Keeps the middle of the bottom edge in place. For a box of height 100 around the origin and
    // a scale of 0.9 the shift is (0, -5): the top goes from 50 to 40 and the bottom stays at -50.
    const Vec2 shift = (box.Center() - Vec2(0, box.height * kSinkDepth)) * (1 - scale);
    return {scale, 0, 0, scale, shift.x, shift.y};
}

float AlphaFromAbove(const GameObject& object) {
    const GameObject* parent = object.Parent();
    if (!parent) return 1;
    const CanvasGroup* group = parent->Get<CanvasGroup>();
    // The object's own group is left out, because DrawBranch applies it. Groups of 0.5 and 0.8
    // above give 0.4.
    return (group && group->Enabled() ? group->alpha : 1) * AlphaFromAbove(*parent);
}

Affine WorldToScreen(const GameObject& object) {
    const Canvas* canvas = object.GetInParent<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    return camera ? camera->WorldToScreen() : Affine{.tx = Screen::Width() / 2, .ty = Screen::Height() / 2};
}

}  // namespace

void Canvas::SetCamera(Camera& camera) {
    camera_ = camera;
    Fit();
}

Camera* Canvas::GetCamera() const {
    // The outer canvas decides first, then a camera that was set, then the first one whose mask
    // includes this object's layer.
    if (outer_) return outer_->GetCamera();
    if (camera_) return camera_.get();
    const auto sees = [this](const Camera* camera) {
        return (camera->cullingMask & LayerMask(gameObject().layer)) != 0;
    };
    const auto found = std::ranges::find_if(Camera::All(), sees);
    return found == Camera::All().end() ? nullptr : *found;
}

void Canvas::Fit() {
    if (outer_) return;
    const Vec2 screen = Screen::Size();
    const Camera* camera = GetCamera();
    const CanvasScaler* scaler = Get<CanvasScaler>();
    const Rect view = camera ? camera->View() : Rect::Around({0, 0}, screen);
    const float factor = scaler ? scaler->ScaleFactor(screen) : 1;
    // Makes the canvas as high as the view. On a 1920 by 1080 screen with factor 1.5 the size is
    // 1280 by 720; for a view 10 units high the scale is 1.5 * 10 / 1080 = 1/72, and 720 / 72 =
    // 10.
    const float scale = factor * view.height / screen.y;

    if (rect_->Size() != screen / factor) rect_->SetSize(screen / factor);
    if (transform().LocalScale().x != scale) transform().SetLocalScale(scale);
    if (Vec2(transform().Position()) != view.Center()) transform().SetPosition(view.Center());
}

bool Canvas::IsDrawnBefore(const Canvas& other) const {
    const auto rank = [](const Canvas& canvas) {
        const Camera* camera = canvas.GetCamera();
        // Compared from left to right, so a later entry counts only when those before it are
        // equal. The negated z draws the canvas with the larger z first.
        return std::tuple(camera ? camera->depth : 0, canvas.sortingLayer, canvas.sortingOrder,
                          -canvas.transform().Position().z, canvas.Serial());
    };
    return rank(*this) < rank(other);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<Ref<GameObject>>& results) const {
    const Camera* camera = GetCamera();
    if (camera && !camera->IsActiveAndEnabled()) return;
    RaycastBranch(gameObject(), WorldToScreen(gameObject()).Inverse().Apply(screenPoint), results);
}

void Canvas::RaycastBranch(GameObject& object, Vec2 worldPoint, std::vector<Ref<GameObject>>& results) const {
    const RectTransform* rect = object.Get<RectTransform>();
    if (IsAnotherCanvas(rect)) return;
    if (rect) {
        const CanvasGroup* group = IfEnabled(rect->group_);
        const Graphic* graphic = IfEnabled(rect->graphic_);
        // Shuts out the whole branch, not just this object. Alpha plays no part here, so a branch
        // faded to zero can still be hit.
        if (group && !group->blocksRaycasts) return;
        // Added before the children, in the order of drawing, so what lies on top comes later in
        // the results.
        if (graphic && graphic->raycastTarget && rect->ContainsWorldPoint(worldPoint)) results.emplace_back(object);
        // Children are clipped to the mask when drawn, so outside it they cannot be hit either.
        if (IfEnabled(rect->mask_) && !rect->ContainsWorldPoint(worldPoint)) return;
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) RaycastBranch(*child, worldPoint, results);
    }
}

void Canvas::Draw(DrawList& list) {
    guests_.clear();
    // Collected afresh for each draw; DrawBranch then draws each guest at its own object's place
    // among the widgets.
    std::ranges::copy_if(All(), std::back_inserter(guests_), &Renderer::drawnByCanvas);
    const DrawList::Scope scope(list);
    list.MultiplyAlpha(AlphaFromAbove(gameObject()));
    DrawBranch(list, gameObject(), nullptr);
}

void Canvas::DrawBranch(DrawList& list, const GameObject& object, const Affine* pushedIn) {
    const RectTransform* rect = object.Get<RectTransform>();
    const CanvasGroup* group = rect ? IfEnabled(rect->group_) : nullptr;
    if (IsAnotherCanvas(rect) || (group && group->alpha <= 0)) return;

    Affine ownPush;
    if (const float scale = rect ? rect->drawnScale.Value() : 1; scale != 1) {
        ownPush = PushedIn(*rect, scale);
        // Passed down to the children, for whom ownPush stays alive until this call returns. A
        // push further down replaces this one instead of adding to it.
        pushedIn = &ownPush;
    }
    const Affine& world = object.transform().World();
    const DrawList::Scope scope(list);
    list.SetTransform(pushedIn ? *pushedIn * world : world);
    if (group) list.MultiplyAlpha(group->alpha);

    if (Graphic* graphic = rect ? IfEnabled(rect->graphic_) : nullptr) graphic->Draw(list);
    // Set after the object's own graphic, which is therefore not clipped, while guests and
    // children are.
    if (rect && IfEnabled(rect->mask_)) list.Clip(rect->LocalRect());
    for (Renderer* guest : guests_) {
        if (&guest->gameObject() == &object) guest->Draw(list);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) DrawBranch(list, *child, pushedIn);
    }
}

void Canvas::OnAttached() {
    rect_ = RectTransform::Of(gameObject());
    rect_->isCanvas_ = true;
    EventSystem::Current().canvases_.emplace_back(this);
    // Finds the outer canvas and fits for the first time, which needs rect_ to be set already.
    OnParentChanged();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Fit();
}

void Canvas::OnParentChanged() {
    // The search starts at the parent, so that the canvas does not find itself.
    outer_ = gameObject().Parent() ? gameObject().Parent()->GetInParent<Canvas>() : nullptr;
    Fit();
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // The smaller ratio leaves room for the whole reference area: 2000 by 1000 over 1000 by 800
    // gives 1.25, and so a canvas of 1600 by 800.
    if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
    // Blends the ratios by multiplying, so opposite ones cancel out: 2 and 0.5 with a match of 0.5
    // give 1.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint) {
    // The product leads from local through world to screen, and its inverse goes the other way.
    return (WorldToScreen(rect.gameObject()) * rect.transform().World()).Inverse().Apply(screenPoint);
}

Vec2 LocalToScreen(const RectTransform& rect, Vec2 localPoint) {
    return (WorldToScreen(rect.gameObject()) * rect.transform().World()).Apply(localPoint);
}

}  // namespace hm
