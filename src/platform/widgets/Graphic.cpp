/*
 * Passes a graphic's quads to the draw list, directly when its object has no mesh effect, else by
 * way of a triangle list that the effects rewrite in component order. Graphic and effect each look
 * for the other when attached, so either may be added first.
 */
#include "platform/widgets/Graphic.h"

#include "platform/render/DrawList.h"

namespace hm {
namespace {

// The corner of a quad that each vertex of its two triangles lies on.
constexpr std::array<std::size_t, 6> kTriangleCorners{3, 2, 1, 1, 0, 3};

}  // namespace

void MeshEffect::OnAttached() {
    Widget::OnAttached();
    if (auto* graphic = Get<Graphic>()) graphic->hasEffects_ = true;
}

void Graphic::OnAttached() {
    Widget::OnAttached();
    rectTransform().graphic_ = this;
    hasEffects_ = Get<MeshEffect>() != nullptr;
}

void Graphic::Submit(DrawList& list, std::span<const Quad> quads, Color tint) {
    if (!hasEffects_) return list.Add(quads, tint * stateTint.Value(), blend);

    triangles_.clear();
    for (const Quad& quad : quads) {
        for (const std::size_t corner : kTriangleCorners) triangles_.push_back(quad.corners[corner]);
    }
    // The tint goes in before the effects run and the state tint after them, so an effect sees the
    // first but not the second.
    for (WidgetVertex& vertex : triangles_) vertex.color = vertex.color * tint;
    for (const auto& component : gameObject().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->Enabled()) effect->ModifyMesh(triangles_);
    }

    // Effects may change the number of vertices. Only whole groups of six are drawn, and no more
    // than there were quads: 9 vertices left of two quads draw one. Corners 1 and 3 occur twice in
    // a group, and the later vertex wins.
    auto vertex = triangles_.begin();
    for (Quad quad : quads.first(std::min(quads.size(), triangles_.size() / kTriangleCorners.size()))) {
        for (const std::size_t corner : kTriangleCorners) quad.corners[corner] = *vertex++;
        list.Add(quad, stateTint.Value(), blend);
    }
}

}  // namespace hm
