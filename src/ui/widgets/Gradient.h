#pragma once

#include <vector>

#include "platform/widgets/Graphic.h"

namespace hm {

class Text;

/// Shades each quad of the graphic beside it from one colour at the top to another at the bottom.
class Gradient : public MeshEffect {
public:
    void ModifyMesh(std::vector<WidgetVertex>& triangles) override;
    virtual void ModifyVertices(std::vector<WidgetVertex>& vertexList);
    virtual void ChangeColor(Color top, Color bottom);

    Color topColor = Color::White();
    Color bottomColor = Color::Black();
    float Offset = 0.5f;  ///< Lower pulls the top towards the bottom's colour, higher the bottom towards the top's.
};

/// A gradient that fades with its text.
class GradientText final : public Gradient {
public:
    void ModifyVertices(std::vector<WidgetVertex>& vertexList) override;

    Ref<Text> textComponent;
};

}  // namespace hm
