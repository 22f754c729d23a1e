#pragma once

#include <optional>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace hm {

/// Draws a sprite centred on its object.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

    Sprite sprite;
    Color color;
    Blend blend = Blend::Normal;
    bool flipX = false, flipY = false;
    /// In place of the sprite's own size; a sprite with a border is then nine-sliced.
    std::optional<Vec2> size;

    void Draw(DrawList& list) override;
};

}  // namespace hm
