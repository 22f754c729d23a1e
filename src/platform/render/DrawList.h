#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Quad.h"
#include "platform/render/Texture.h"

namespace hm {

/// One frame's geometry, gathered into as few batches as the overlaps allow. Clipping and transparency are applied to
/// the vertices, so neither costs a draw call.
class DrawList {
public:
    /// Restores the list's transform, clip and alpha when it ends.
    class Scope;

    /// From the space of what is added next to the world.
    void SetTransform(const Affine& localToWorld);
    /// Narrows the clip to the upright box around `area`, which is in the current transform's space.
    void Clip(const Rect& area);
    void MultiplyAlpha(float alpha) { state_.alpha *= alpha; }

    /// Device pixels to a unit of the current transform's space.
    float PixelsPerUnit() const;
    /// False when nothing within `area` would show, so that building it can be skipped.
    bool IsVisible(const Rect& area) const;

    /// The quads' colours are multiplied by `tint`.
    void Add(std::span<const Quad> quads, Color tint = {}, Blend blend = Blend::Normal);
    void Add(const Quad& quad, Color tint = {}, Blend blend = Blend::Normal) { Add({&quad, 1}, tint, blend); }

    /// An empty vector to build quads in, good until the next call.
    std::vector<Quad>& Scratch();

    /// Keeps quads that span the screen's width for the window beside a narrower screen, which continues them. They
    /// are kept in window pixels and in the order given, in the tint and alpha of the moment, and are not drawn here.
    void KeepForSides(std::span<const Quad> quads, Color tint = {});
    void KeepForSides(const Quad& quad, Color tint = {}) { KeepForSides({&quad, 1}, tint); }
    /// What this frame asked to continue beside the screen, in window pixels from the upper left.
    std::span<const Quad> KeptForSides() const { return sides_; }
    /// Keeps quads to be drawn on beside the screen where they stand, over what the sides continue. Not drawn here.
    void KeepOverflowing(std::span<const Quad> quads, Color tint = {}, Blend blend = Blend::Normal);
    /// Adds what `KeepOverflowing` kept, in the view of the moment.
    void AddKeptOverflowing();

    /// In window pixels from the upper left, with premultiplied colour: light is colour without alpha.
    struct Point {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };
    /// One draw call. Every four points are a quad.
    struct Batch {
        const Texture* texture = nullptr;
        std::uint64_t textureId = 0;
        std::vector<Point> points;
        std::vector<Rect> covered;
    };

    /// Starts a new frame, keeping the memory.
    void Clear();
    /// Starts a camera's share of the frame: `clip` is in window pixels.
    void SetView(const Affine& worldToWindow, const Rect& clip);

    std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
    /// What is added from here on covers no pixel that anything added before covers. It is batched apart until
    /// `MergeDisjoint`, which lets it share the earlier draw calls, each part in its own order.
    void BeginDisjoint() { disjointFrom_ = batchCount_; }
    void MergeDisjoint();
    bool LooksLike(const DrawList& other) const;

private:
    void KeepInWindow(std::span<const Quad> quads, Color tint, std::vector<Quad>& kept) const;

    struct State {
        Affine toWindow;
        Rect clip;
        float alpha = 1;
    };

    Rect WindowBounds(const Rect& area) const;
    void Stage(const Quad& quad, Color tint, Blend blend);
    void Commit(const Texture* texture);
    Batch& BatchFor(const Texture* texture, const Rect& bounds);
    static void Join(const Batch& joined, Batch& into);
    /// The batches that `order_` lists, in its order; the others are dropped.
    void KeepInOrder();

    Affine view_;
    State state_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::size_t disjointFrom_ = 0;  // the first batch that geometry may join
    std::vector<Point> staged_;
    std::vector<Quad> scratch_;
    std::vector<Quad> sides_;
    std::vector<Quad> overflowing_;
    std::vector<Batch> reordered_;             // for MergeDisjoint, which keeps its memory too
    std::vector<std::uint16_t> commonLength_;  // of the two sequences' longest common run of textures
    std::vector<std::size_t> order_;           // of the batches after MergeDisjoint
    std::vector<std::pair<std::size_t, Blend>> overflowingBlends_;  // from which quad on each blend holds
};

class DrawList::Scope {
public:
    explicit Scope(DrawList& list) : list_(list), saved_(list.state_) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { list_.state_ = saved_; }

private:
    DrawList& list_;
    State saved_;
};

}  // namespace hm
