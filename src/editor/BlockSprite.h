#pragma once

#include <string>

#include "platform/render/Sprite.h"

namespace hm {

class Image;

/// What stands for a palette key or a record code. The board makes many pieces from one sprite by turning it.
struct BlockSprite {
    Sprite sprite;
    std::string title;
    float angle = 0;
    bool mirrored = false;  ///< Top to bottom, before it is turned.
};

/// Null switches the image off.
void ShowSprite(Image& image, const BlockSprite* picture);

}  // namespace hm
