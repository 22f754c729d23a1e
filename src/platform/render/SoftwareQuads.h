#pragma once

#include "platform/render/DrawList.h"

/// Recasts a draw list's quads for SDL's software renderer, which has no premultiplied alpha, filters only upright
/// rectangles, and overflows its integers on large triangles.
namespace hm::SoftwareQuads {

using Corners = std::span<const DrawList::Point, 4>;

/// Whether it is to be added to the picture, not laid over it.
bool IsLight(Corners quad);

void Append(std::vector<DrawList::Point>& points, Corners quad);

}  // namespace hm::SoftwareQuads
