#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/Quad.h"
#include "platform/widgets/RectTransform.h"

namespace hm {

class DrawList;

/// A corner of a graphic's triangles, in its object's space.
using WidgetVertex = Vertex;

/// Rewrites the triangles of the graphic on its object whenever that is drawn. A quad is six vertices: top left, top
/// right, bottom right, bottom right, bottom left, top left. Of a text it gets the letters, without outline or shadow.
class MeshEffect : public Widget {
public:
    virtual void ModifyMesh(std::vector<WidgetVertex>& triangles) = 0;

protected:
    void OnAttached() override;
};

/// What a canvas draws: at most one to an object. Its fields may be changed at any time. `SetEnabled(false)` hides it
/// and lets the pointer through; a clear one still takes the pointer.
class Graphic : public Widget {
public:
    Color color;
    Blend blend = Blend::Normal;
    bool raycastTarget = true;
    std::string material;  ///< Kept for style presets; everything is drawn alike.
    /// Multiplies the colour. It belongs to the control that shows its state on this graphic.
    Fading<Color> stateTint{Color::White()};

    /// The list's transform is this object's on entry.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// Draws the quads in `tint` and the state tint, through the mesh effects.
    void Submit(DrawList& list, std::span<const Quad> quads, Color tint);
    void OnAttached() override;

private:
    friend class MeshEffect;

    bool hasEffects_ = false;
    std::vector<WidgetVertex> triangles_;
};

}  // namespace hm
