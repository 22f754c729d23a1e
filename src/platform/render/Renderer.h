#pragma once

#include <vector>

#include "platform/render/Layers.h"
#include "platform/scene/Component.h"

namespace hm {

class Camera;
class DrawList;

/// A component that is drawn while it is active and enabled. Each camera draws those that it sees by sorting layer,
/// then sorting order, then from far (high z) to near, then in the order of their creation.
class Renderer : public Component {
public:
    int sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Cameras pass it over, and the canvas above it draws it among the widgets, clipped and faded as they are.
    bool drawnByCanvas = false;

    /// By default, the cameras whose mask has its object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Adds its geometry; the list's transform is this object's on entry. It is called only when there is something to
    /// draw on, so nothing that play depends on may happen in it.
    virtual void Draw(DrawList& list) = 0;

    /// Those active and enabled, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place_ = 0;
};

}  // namespace hm
