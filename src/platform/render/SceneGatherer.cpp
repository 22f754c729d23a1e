#include "platform/render/SceneGatherer.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpritePages.h"
#include "platform/render/text/GlyphAtlas.h"

namespace hm {
namespace {

constexpr Color kBackdropTint{0.66f, 0.64f, 0.72f};
constexpr Color kPlainBackdrop = Color::Hex(0x2b2144);
constexpr Color kEdgeShadow{0, 0, 0, 0.45f};
constexpr float kEdgeShadowShare = 0.04f;  // of the screen's width

Affine WindowUpright() { return {.d = -1, .ty = double(Screen::Resolution().y)}; }

Quad CoveringBackdrop(Vec2 window) {
    const Sprite& sprite = Screen::Backdrop();
    if (!sprite) return Quad::Upright(Rect::Between(Vec2(0), window), kPlainBackdrop);
    const Vec2 scale = window / sprite.Size();
    return sprite.Stretched(Rect::Around(window / 2.0f, sprite.Size() * std::max(scale.x, scale.y)), kBackdropTint);
}

// `outwards` is the signed width of the shadow that the screen's edge casts.
Quad EdgeShadow(float edge, float outwards, float height) {
    Quad shadow = Quad::Upright({edge, 0, outwards, height}, kEdgeShadow);
    shadow.corners[1].color.a = shadow.corners[2].color.a = 0;
    return shadow;
}

void GatherSides(DrawList& list) {
    const Vec2 window = Screen::Resolution();
    const Rect screen = Screen::Viewport();
    const float reach = screen.width * kEdgeShadowShare;
    for (const Rect& side : {Rect{0, 0, screen.x, window.y}, Rect::Between({screen.Max().x, 0}, window)}) {
        list.SetView(WindowUpright(), side);
        list.Add(CoveringBackdrop(window));
        list.Add(EdgeShadow(screen.x, -reach, window.y));
        list.Add(EdgeShadow(screen.Max().x, reach, window.y));
    }
}

}  // namespace

void SceneGatherer::Gather(DrawList& list) {
    // A crowded store starts again with this frame's pictures alone, before any memory is spent on the page too many.
    // Should they still not fit, it grows: clearing again would load them all in every frame.
    const auto relieve = [&](auto& store) {
        if (!store.IsCrowded()) return;
        store.Clear();
        GatherAll(list);
        store.AllowMore();
    };
    GatherAll(list);
    relieve(GlyphAtlas::Shared());
    relieve(SpritePages::Shared());
}

void SceneGatherer::GatherAll(DrawList& list) {
    list.Clear();
    GatherSides(list);

    cameras_ = Camera::All();
    std::ranges::sort(cameras_, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Serial()); });
    for (const Camera* camera : cameras_) GatherCamera(*camera, list);
}

void SceneGatherer::GatherCamera(const Camera& camera, DrawList& list) {
    entries_.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->drawnByCanvas || !renderer->IsSeenBy(camera)) continue;
        const float nearness = -renderer->transform().Position().z;
        entries_.push_back({{renderer->sortingLayer, renderer->sortingOrder, nearness, renderer->Serial()}, renderer});
    }
    std::ranges::sort(entries_, {}, &Entry::order);

    const Rect viewport = Screen::Viewport();
    const Vec2 density = viewport.Size() / Screen::Size();
    const Affine screenToWindow = WindowUpright() * Affine{.a = density.x, .d = density.y, .tx = viewport.x};
    list.SetView(screenToWindow * camera.WorldToScreen(), viewport);
    for (const Entry& entry : entries_) {
        const DrawList::Scope scope(list);
        list.SetTransform(entry.renderer->transform().World());
        Guarded(typeid(*entry.renderer), [&] { entry.renderer->Draw(list); });
    }
}

}  // namespace hm
