#include "platform/render/SceneGatherer.h"

#include <array>
#include <span>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpritePages.h"
#include "platform/render/text/GlyphAtlas.h"

namespace hm {
namespace {

constexpr Color kPlainBackdrop = Color::Hex(0x2b2144);
// The sides darken gradually from the screen's edge, so that the eye stays on the screen without a seam to catch it.
constexpr float kSideShade = 0.32f;
constexpr float kSideShadeReach = 0.3f;  // of the screen's width

Affine WindowUpright() { return {.d = -1, .ty = double(Screen::Resolution().y)}; }

// The window beside the screen, left and right, with `outwards` -1 on the left and 1 on the right.
struct WindowSide {
    Rect area;
    float edge, outwards;
};

// Those that the window has, without allocating: a settled frame allocates nothing.
class WindowSides {
public:
    WindowSides(Vec2 window, const Rect& screen) {
        for (const float outwards : {-1.0f, 1.0f}) {
            const float edge = outwards < 0 ? screen.x : screen.Max().x, border = outwards < 0 ? 0 : window.x;
            const Rect area = Rect::Between({std::min(edge, border), 0}, {std::max(edge, border), window.y});
            if (!area.IsEmpty()) sides_[count_++] = {area, edge, outwards};
        }
    }
    std::span<const WindowSide> All() const { return {sides_.data(), count_}; }

private:
    std::array<WindowSide, 2> sides_{};
    std::size_t count_ = 0;
};

// A side repeats the screen's width of what it continues, mirrored at the screen's edge and at every repeat's, so that
// the columns that meet at a seam are the same. Each texture's run goes into every repeat of both sides before the next
// run does: the repeats never overlap, so the picture is the same, and a run takes one draw call however wide the
// window is.
void GatherRepeats(DrawList& list, const Rect& screen, std::span<const WindowSide> sides) {
    const std::span<const Quad> kept = list.KeptForSides();
    for (std::size_t first = 0, end = 0; first < kept.size(); first = end) {
        for (end = first + 1; end < kept.size() && kept[end].texture == kept[first].texture;) ++end;
        const std::span<const Quad> run = kept.subspan(first, end - first);
        for (const auto& [side, edge, outwards] : sides) {
            for (int repeat = 1; float(repeat - 1) * screen.width < side.width; ++repeat) {
                const float inner = edge + outwards * float(repeat - 1) * screen.width;
                const float outer = inner + outwards * screen.width;
                const Rect tile =
                    Rect::Between({std::min(inner, outer), side.y}, {std::max(inner, outer), side.Max().y});
                const bool mirrored = repeat % 2 == 1;
                const Affine placed = mirrored
                                          ? Affine{.a = -1, .tx = 2.0 * edge + outwards * (repeat - 1) * screen.width}
                                          : Affine{.tx = outwards * repeat * screen.width};
                list.SetView(placed, tile.Intersection(side));
                list.Add(run);
            }
        }
    }
}

// A band of shade across the window's height, from `from` to `to` in window pixels and in those opacities.
Quad Shade(float from, float to, float height, float fromAlpha, float toAlpha) {
    Quad shade = Quad::Upright(Rect::Between({std::min(from, to), 0}, {std::max(from, to), height}), Color::Black());
    const bool rising = from < to;
    shade.corners[0].color.a = shade.corners[3].color.a = rising ? fromAlpha : toAlpha;
    shade.corners[1].color.a = shade.corners[2].color.a = rising ? toAlpha : fromAlpha;
    return shade;
}

void GatherSides(DrawList& list) {
    const Vec2 window = Screen::Resolution();
    const Rect screen = Screen::Viewport();
    const WindowSides sides(window, screen);
    if (list.KeptForSides().empty()) {
        for (const WindowSide& side : sides.All()) {
            list.SetView({}, side.area);
            list.Add(Quad::Upright(side.area, kPlainBackdrop));
        }
    }
    GatherRepeats(list, screen, sides.All());
    for (const WindowSide& side : sides.All()) {
        list.SetView({}, side.area);
        list.AddKeptOverflowing();
    }
    const float reach = kSideShadeReach * screen.width;
    for (const auto& [side, edge, outwards] : sides.All()) {
        const float border = outwards < 0 ? 0 : window.x;
        list.SetView({}, side);
        list.Add(Shade(edge, edge + outwards * reach, window.y, 0, kSideShade));
        list.Add(Shade(edge + outwards * reach, border, window.y, kSideShade, kSideShade));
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
    cameras_ = Camera::All();
    std::ranges::sort(cameras_, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Serial()); });
    for (const Camera* camera : cameras_) GatherCamera(*camera, list);
    list.BeginDisjoint();
    GatherSides(list);  // last, since they continue what the cameras drew
    list.MergeDisjoint();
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
