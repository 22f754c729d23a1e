/*
 * Records the object's position at each draw and hands the recent path, newest first, to
 * `DrawBand`.
 */
#include "platform/render/effects/TrailRenderer.h"

#include "platform/scene/Time.h"

namespace hm {

void TrailRenderer::Draw(DrawList& list) {
    if (time <= 0) return Clear();
    path_.Record(Time::Now(), transform().Position(), time);

    points_.clear();
    for (auto stop = path_.Stops().rbegin(); stop != path_.Stops().rend(); ++stop) {
        // The oldest stop may lie beyond the trail's reach; clamping its time ends the band
        // exactly `time` seconds back.
        const Vec2 point = path_.At(std::max(stop->time, Time::Now() - time));
        if (points_.empty() || SquaredLength(point - points_.back()) > 1) points_.push_back(point);
    }
    DrawBand(list, points_, style, {});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

}  // namespace hm
