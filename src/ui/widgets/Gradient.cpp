/*
 * Recolours the vertices of a graphic in its mesh pass; the text variant first takes on its text's
 * alpha.
 */
#include "ui/widgets/Gradient.h"

#include "platform/widgets/Text.h"

namespace hm {

void Gradient::ModifyMesh(std::vector<WidgetVertex>& triangles) {
    if (IsActiveAndEnabled()) ModifyVertices(triangles);
}

void Gradient::ModifyVertices(std::vector<WidgetVertex>& vertexList) {
    // Six vertices make one quad, so vertex 7 is corner 1, a top one.
    constexpr std::array kIsTopCorner{true, true, false, false, false, true};
    // Offset 0.5 gives both pure colours; 0 puts the top halfway to the bottom's.
    const Color top = Lerp(bottomColor, topColor, Clamp01(Offset + 0.5f));
    const Color bottom = Lerp(topColor, bottomColor, Clamp01(1.5f - Offset));
    for (std::size_t i = 0; i < vertexList.size(); ++i) {
        vertexList[i].color = kIsTopCorner[i % kIsTopCorner.size()] ? top : bottom;
    }
}

void Gradient::ChangeColor(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
}

void GradientText::ModifyVertices(std::vector<WidgetVertex>& vertexList) {
    topColor.a = bottomColor.a = textComponent->color.a;
    Gradient::ModifyVertices(vertexList);
}

}  // namespace hm
