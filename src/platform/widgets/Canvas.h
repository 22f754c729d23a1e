#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/widgets/RectTransform.h"

namespace hm {

/// A layer of widgets, drawn in the order of the hierarchy. The topmost canvas of a branch covers what its camera sees:
/// it sets its own position, scale and size. A canvas below another keeps its own rectangle, uses the outer one's
/// camera, is clipped by no outer mask, and is drawn at its own sorting order.
class Canvas final : public Renderer {
public:
    RectTransform& rectTransform() const { return *rect_; }

    /// For a topmost canvas, which is fitted at once.
    void SetCamera(Camera& camera);
    /// The one that was set, else the first that sees its object's layer, else null.
    Camera* GetCamera() const;
    /// The outermost canvas of its branch.
    Canvas& Root() { return outer_ ? outer_->Root() : *this; }

    /// Follows a change of the scaler now instead of at the end of the frame.
    void Fit();

    bool IsDrawnBefore(const Canvas& other) const;
    /// Appends the objects whose graphics take the pointer at that point, topmost last.
    void Raycast(Vec2 screenPoint, std::vector<Ref<GameObject>>& results) const;

    bool IsSeenBy(const Camera& camera) const override { return &camera == GetCamera(); }
    void Draw(DrawList& list) override;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void LateUpdate() override { Fit(); }
    void OnParentChanged() override;

private:
    bool IsAnotherCanvas(const RectTransform* rect) const { return rect && rect->isCanvas_ && rect_ != rect; }
    void DrawBranch(DrawList& list, const GameObject& object, const Affine* pushedIn);
    void RaycastBranch(GameObject& object, Vec2 worldPoint, std::vector<Ref<GameObject>>& results) const;

    Ref<RectTransform> rect_;
    Ref<Camera> camera_;
    Ref<Canvas> outer_;
    std::vector<Renderer*> guests_;  // while drawing: the renderers that a canvas draws among its widgets
};

/// Chooses the size of its canvas's unit. Without one, a unit is a logical pixel.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        Expand,  ///< The canvas is at least the reference size both ways.
        MatchWidthOrHeight
    };

    Vec2 referenceResolution{640, 960};
    Mode mode = Mode::Expand;
    float matchWidthOrHeight = 0;  ///< 0 gives the canvas the reference width, 1 the reference height.

    /// Logical pixels a unit.
    float ScaleFactor(Vec2 screenSize) const;
};

/// Between logical screen pixels and a rectangle's own space, through the camera of its canvas.
Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint);
Vec2 LocalToScreen(const RectTransform& rect, Vec2 localPoint);

}  // namespace hm
