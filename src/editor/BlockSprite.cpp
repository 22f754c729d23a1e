/*
 * Shows a picture with its turn and flip in an image, or clears and disables the image.
 */
#include "editor/BlockSprite.h"

#include "platform/widgets/Image.h"

namespace hm {

void ShowSprite(Image& image, const BlockSprite* picture) {
    image.SetEnabled(picture != nullptr);
    image.sprite = picture ? picture->sprite : Sprite();
    if (!picture) return;
    image.transform().SetLocalAngle(picture->angle);
    // A y scale of 1 also undoes the flip of an earlier picture.
    image.transform().SetLocalScale({1, picture->mirrored ? -1 : 1, 1});
}

}  // namespace hm
