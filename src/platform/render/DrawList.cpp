/*
 * Turns quads into batches of clipped, premultiplied points in window pixels. `Add` stages the
 * quads one by one and commits each run that shares a texture, for which `BatchFor` picks an
 * earlier batch or opens another. `MergeDisjoint` later aligns two separately gathered sequences
 * of batches by texture. Batches outlive their frame to keep their memory, so only the first
 * `batchCount_` of them count. Kept quads go past all this and wait in lists of their own.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace hm {
namespace {

// How many batches back geometry may travel to join others of its texture.
constexpr std::size_t kLookBack = 8;

class Extent {
public:
    void Include(Vec2 p) {
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
    Rect Bounds() const { return Rect::Between(min_, max_); }
    bool IsWithin(const Rect& area) const {
        return min_.x >= area.x && min_.y >= area.y && max_.x <= area.x + area.width && max_.y <= area.y + area.height;
    }

private:
    // Inside out until the first point, which then becomes both corners.
    Vec2 min_{INFINITY}, max_{-INFINITY};
};

// Boxes that merely share an edge do not overlap: one from 0 to 10 leaves its neighbour from 10 to
// 20 free.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A convex polygon. Each of a box's four edges adds at most one corner to a quad; a twisted one can double.
struct Polygon {
    std::array<Vertex, 16> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        // Corners beyond the sixteenth are dropped, so the array cannot overrun.
        if (count < corners.size()) corners[count++] = corner;
    }

    // The part where `side * (position[axis] - edge)` is not negative.
    Polygon Cut(int axis, float edge, float side) const {
        // Walks round the edges once. A starting corner on the kept side is copied, and an edge
        // that changes sides adds the point where it crosses.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float depthFrom = side * (from.position[axis] - edge), depthTo = side * (to.position[axis] - edge);
            if (depthFrom >= 0) kept.Add(from);
            // Zero means that one end lies exactly on the line. That end is kept as a corner in
            // its own turn, so adding a crossing would double it.
            if (depthFrom * depthTo >= 0) continue;
            // From depth 3 to depth -1 the crossing is at 3 / 4 of the way.
            const float t = depthFrom / (depthFrom - depthTo);
            Vec2 crossing = Lerp(from.position, to.position, t);
            // Set outright, since the interpolation may round to just beside the line.
            crossing[axis] = edge;
            kept.Add({crossing, Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
        return kept;
    }

    Polygon Within(const Rect& box) const {
        return Cut(0, box.x, 1).Cut(0, box.Max().x, -1).Cut(1, box.y, 1).Cut(1, box.Max().y, -1);
    }
};

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex
std::uint8_t ToByte(float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); }

// White at alpha 0.5 becomes (128, 128, 128, 128) as paint and (128, 128, 128, 0) as light. With
// alpha 0 the blend keeps all that is underneath and only adds to it.
DrawList::Point Premultiplied(const Vertex& vertex, Blend blend) {
    const auto [r, g, b, a] = vertex.color;
    const float cover = blend == Blend::Additive ? 0 : a;
    return {vertex.position, {ToByte(r * a), ToByte(g * a), ToByte(b * a), ToByte(cover)}, vertex.uv};
}

}  // namespace

void DrawList::Clear() {
    // The batches hold their old points until `BatchFor` takes them again.
    batchCount_ = disjointFrom_ = 0;
    sides_.clear();
    overflowing_.clear();
    overflowingBlends_.clear();
}

void DrawList::SetView(const Affine& worldToWindow, const Rect& clip) {
    view_ = worldToWindow;
    // Leaves out alpha, which thereby returns to 1, so nothing carries over from the camera
    // before.
    state_ = {worldToWindow, clip};
}

// Starts from the view each time, so a new transform replaces the last one and does not stack on
// it.
void DrawList::SetTransform(const Affine& localToWorld) { state_.toWindow = view_ * localToWorld; }
void DrawList::Clip(const Rect& area) { state_.clip = state_.clip.Intersection(WindowBounds(area)); }

float DrawList::PixelsPerUnit() const {
    const Affine& map = state_.toWindow;
    // Under uneven scaling the larger factor counts: 2 across and 3 up gives 3.
    return std::max(Length(map.ApplyToVector({1, 0})), Length(map.ApplyToVector({0, 1})));
}

bool DrawList::IsVisible(const Rect& area) const {
    return state_.alpha > 0 && !state_.clip.IsEmpty() && Overlap(state_.clip, WindowBounds(area));
}

// The box around a turned area is larger than the area. `IsVisible` therefore leans towards true,
// and `Clip` may leave a little more than was asked.
Rect DrawList::WindowBounds(const Rect& area) const {
    Extent extent;
    for (const Vertex& corner : Quad::Upright(area, {}).corners) extent.Include(state_.toWindow.Apply(corner.position));
    return extent.Bounds();
}

std::vector<Quad>& DrawList::Scratch() {
    scratch_.clear();
    return scratch_;
}

void DrawList::Add(std::span<const Quad> quads, Color tint, Blend blend) {
    tint.a *= state_.alpha;
    if (tint.a <= 0 || state_.clip.IsEmpty()) return;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        Stage(quads[i], tint, blend);
        // Textures A A B make two commits, one for both A quads and one for B.
        if (i + 1 == quads.size() || quads[i + 1].texture != quads[i].texture) Commit(quads[i].texture);
    }
}

void DrawList::KeepForSides(std::span<const Quad> quads, Color tint) { KeepInWindow(quads, tint, sides_); }

void DrawList::KeepOverflowing(std::span<const Quad> quads, Color tint, Blend blend) {
    // An entry is added only when the blend changes. Three normal quads followed by two additive
    // ones are recorded as (0, Normal) and (3, Additive).
    if (overflowingBlends_.empty() || overflowingBlends_.back().second != blend) {
        overflowingBlends_.emplace_back(overflowing_.size(), blend);
    }
    KeepInWindow(quads, tint, overflowing_);
}

void DrawList::AddKeptOverflowing() {
    for (std::size_t run = 0; run < overflowingBlends_.size(); ++run) {
        const auto [first, blend] = overflowingBlends_[run];
        const std::size_t end =
            run + 1 < overflowingBlends_.size() ? overflowingBlends_[run + 1].first : overflowing_.size();
        // The quads already carry their tint, so the default one is passed. Their positions are
        // window pixels, to which the current transform is applied once more.
        Add(std::span(overflowing_).subspan(first, end - first), {}, blend);
    }
}

// Neither clips nor premultiplies, unlike `Stage`: what is kept may reach past the clip, and it
// remains ordinary quads that `Add` can take.
void DrawList::KeepInWindow(std::span<const Quad> quads, Color tint, std::vector<Quad>& kept) const {
    tint.a *= state_.alpha;
    if (tint.a <= 0) return;
    for (Quad quad : quads) {
        for (Vertex& corner : quad.corners) {
            corner.position = state_.toWindow.Apply(corner.position);
            corner.color = corner.color * tint;
        }
        kept.push_back(quad);
    }
}

void DrawList::Stage(const Quad& quad, Color tint, Blend blend) {
    std::array<Vertex, 4> corners = quad.corners;
    Extent extent;
    float opacity = 0;
    for (Vertex& corner : corners) {
        corner.position = state_.toWindow.Apply(corner.position);
        corner.color = corner.color * tint;
        extent.Include(corner.position);
        // Summed over the corners, so that a gradient with a single visible corner is still drawn.
        opacity += corner.color.a;
    }
    if (opacity <= 0 || extent.Bounds().IsEmpty() || !Overlap(extent.Bounds(), state_.clip)) return;

    if (extent.IsWithin(state_.clip)) {
        for (const Vertex& corner : corners) staged_.push_back(Premultiplied(corner, blend));
        return;
    }
    const Polygon shown = Polygon{{corners[0], corners[1], corners[2], corners[3]}, 4}.Within(state_.clip);
    // Fans the polygon out into quads from corner 0. Six corners give 0 1 2 3 and 0 3 4 5; five
    // give 0 1 2 3 and 0 3 4 4, where one triangle is empty. Fewer than three corners give
    // nothing.
    for (std::size_t i = 1; i + 1 < shown.count; i += 2) {
        for (std::size_t corner : {std::size_t(0), i, i + 1, std::min(i + 2, shown.count - 1)}) {
            staged_.push_back(Premultiplied(shown.corners[corner], blend));
        }
    }
}

void DrawList::Commit(const Texture* texture) {
    // Every quad of the run may have been clipped away, and then no batch should be opened.
    if (staged_.empty()) return;
    const auto [page, area] = texture ? texture->Locate() : Texture::Place();
    Extent extent;
    for (Point& point : staged_) {
        // Moves the coordinates from the texture to its place on the page: in a place from 0.5 to
        // 0.75, 0.5 becomes 0.625. Batches go by page, so textures on the same page can share one.
        point.uv = area.Min() + area.Size() * point.uv;
        extent.Include(point.position);
    }

    Batch& batch = BatchFor(page, extent.Bounds());
    batch.points.insert(batch.points.end(), staged_.begin(), staged_.end());
    // One box stands for the whole run. It may cover gaps, which can only prevent a later join and
    // never allow a wrong one.
    batch.covered.push_back(extent.Bounds());
    staged_.clear();
}

// Geometry may join an earlier batch as long as it passes nothing that it overlaps: the picture stays the same.
DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount_ - disjointFrom_, kLookBack); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        // Overlap with this batch itself does not matter, as the new points are appended and so
        // still drawn over its old ones.
        if (batch.texture == texture) return batch;
        const auto isInTheWay = [&bounds](const Rect& covered) { return Overlap(covered, bounds); };
        if (std::any_of(batch.covered.rbegin(), batch.covered.rend(), isInTheWay)) break;
    }

    // Prefers a batch left from an earlier frame, whose cleared vectors still have their capacity.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.textureId = texture ? texture->Id() : 0;
    batch.points.clear();
    batch.covered.clear();
    return batch;
}

// The batches of either sequence can be drawn between those of the other. Aligning the two along their longest common
// sequence of textures joins as many batches as can be joined.
void DrawList::MergeDisjoint() {
    // Back to 0 so that geometry added after the merge may join any batch again.
    const std::size_t first = std::exchange(disjointFrom_, 0);
    const std::size_t before = first, after = batchCount_ - first, width = after + 1;
    if (before == 0 || after == 0) return;
    const auto same = [&](std::size_t i, std::size_t j) { return batches_[i].texture == batches_[first + j].texture; };
    // The extra row and column stay 0 and stand for the end of either sequence.
    commonLength_.assign((before + 1) * width, 0);
    const auto length = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return commonLength_[i * width + j]; };
    // Filled from the back, as each cell needs those after it. A cell holds the longest common
    // sequence of what remains from i and from j: for A B C and B C A, the first cell is 2, for B
    // C.
    for (std::size_t i = before; i-- > 0;) {
        for (std::size_t j = after; j-- > 0;) {
            length(i, j) =
                same(i, j) ? std::uint16_t(length(i + 1, j + 1) + 1) : std::max(length(i + 1, j), length(i, j + 1));
        }
    }

    order_.clear();
    std::size_t i = 0, j = 0;
    for (; i < before && j < after;) {
        // In that example A is taken alone, B and C are joined, and the last A follows: four
        // batches instead of six, listed as 0 1 2 5.
        if (same(i, j) && length(i, j) == length(i + 1, j + 1) + 1) {
            // The joined batch is not listed in `order_`, which is how `KeepInOrder` comes to drop
            // it.
            Join(batches_[first + j], batches_[i]);
            order_.push_back(i++);
            ++j;
        } else {
            order_.push_back(length(i + 1, j) >= length(i, j + 1) ? i++ : first + j++);
        }
    }
    for (; i < before; ++i) order_.push_back(i);
    for (; j < after; ++j) order_.push_back(first + j);
    KeepInOrder();
}

void DrawList::Join(const Batch& joined, Batch& into) {
    into.points.insert(into.points.end(), joined.points.begin(), joined.points.end());
    into.covered.insert(into.covered.end(), joined.covered.begin(), joined.covered.end());
}

// Swapped rather than copied, so that every batch keeps the memory of its points.
void DrawList::KeepInOrder() {
    if (reordered_.size() < order_.size()) reordered_.resize(order_.size());
    // Goes through a second array because a swap in place could move a batch before its turn. With
    // the order 0 1 2 5, batch 5 ends in slot 3, and the dropped ones remain in either array for
    // reuse.
    for (std::size_t k = 0; k < order_.size(); ++k) std::swap(reordered_[k], batches_[order_[k]]);
    for (std::size_t k = 0; k < order_.size(); ++k) std::swap(batches_[k], reordered_[k]);
    batchCount_ = order_.size();
}

bool DrawList::LooksLike(const DrawList& other) const {
    static_assert(sizeof(Point) == 2 * sizeof(Vec2) + sizeof(Rgba), "points are compared as bytes");
    // Textures are compared by id alone, so new pixels in the same texture go unnoticed here. The
    // same picture batched in another way counts as different.
    return std::ranges::equal(Batches(), other.Batches(), [](const Batch& a, const Batch& b) {
        return a.textureId == b.textureId && a.points.size() == b.points.size() &&
               std::memcmp(a.points.data(), b.points.data(), a.points.size() * sizeof(Point)) == 0;
    });
}

}  // namespace hm
