#pragma once

#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/Path.h"

namespace hm {

/// Draws a band from its object back along the way that it came. Switching it off clears it.
class TrailRenderer final : public Renderer {
public:
    explicit TrailRenderer(LineStyle look = {}, float seconds = 0.25f, int order = 0)
        : style(std::move(look)), time(seconds) {
        sortingOrder = order;
    }

    LineStyle style;
    /// How many seconds back it reaches; at 0 there is no trail.
    float time;

    void Clear() { path_.Clear(); }
    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    Path path_;
    std::vector<Vec2> points_;
};

}  // namespace hm
