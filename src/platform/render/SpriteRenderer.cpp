/*
 * Places a sprite centred on the object's origin: one stretched quad at its own size, or a
 * nine-sliced set when `size` overrides it.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawList.h"

namespace hm {

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (flipX || flipY) list.SetTransform(transform().World() * Affine{.a = flipX ? -1.0 : 1, .d = flipY ? -1.0 : 1});
    if (!size) return list.Add(sprite.Stretched(Rect::Around(Vec2(0), sprite.Size())), color, blend);

    std::vector<Quad>& quads = list.Scratch();
    sprite.AppendSliced(quads, Rect::Around(Vec2(0), *size));
    list.Add(quads, color, blend);
}

}  // namespace hm
