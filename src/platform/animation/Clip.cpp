/*
 * Builds keyframe clips and poses objects from them. Each track builder brings its keys to one
 * two-component form, pairs them with a setter and hands both to AddTrack, which also stretches
 * the clip's length. Sample looks up the targets through Bind when the root changes, then writes
 * an interpolated value for each track it found an object for. Timed handlers are kept apart from
 * the tracks and run from RaiseEvents, so playing a clip in full takes both calls.
 */
#include "platform/animation/Clip.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hm {
namespace {

// Puts the number in both components, so SetX can read x, SetY can read y, and Scale becomes an
// even Squash.
Keys2 Widened(const Keys& keys) {
    Keys2 wide;
    wide.reserve(keys.size());
    for (const auto& key : keys) wide.push_back({key.time, Vec2(key.value), key.ease});
    return wide;
}

Vec2 ValueAt(const Keys2& keys, float time) {
    // Looks for the first key strictly later than `time`, so a key's own value holds exactly at
    // its time and the divisor below is above zero. With keys at 0.08 and 0.25, time 0.165 gives
    // progress 0.5.
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const auto& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

void SetPosition(GameObject& object, Vec2 position) { object.transform().SetLocalPosition(position); }
// Reads the other coordinate back from the object, so an X and a Y track can run on it together.
void SetX(GameObject& object, Vec2 value) { SetPosition(object, {value.x, object.transform().LocalPosition().y}); }
void SetY(GameObject& object, Vec2 value) { SetPosition(object, {object.transform().LocalPosition().x, value.y}); }
void SetScale(GameObject& object, Vec2 scale) { object.transform().SetLocalScale(Vec3(scale, 1)); }
void SetAngle(GameObject& object, Vec2 value) { object.transform().SetLocalAngle(value.x); }
void SetActive(GameObject& object, Vec2 value) { object.SetActive(value.x != 0); }

void SetAlpha(GameObject& object, Vec2 value) {
    // Clamped because eases such as OutBack overshoot. An object without a sprite is left alone.
    if (auto* sprite = object.Get<SpriteRenderer>()) sprite->color.a = Clamp01(value.x);
}

}  // namespace

Clip& Clip::Position(std::string path, const Keys2& keys) { return AddTrack(std::move(path), SetPosition, keys); }

Clip& Clip::X(std::string path, const Keys& keys) { return AddTrack(std::move(path), SetX, Widened(keys)); }

Clip& Clip::Y(std::string path, const Keys& keys) { return AddTrack(std::move(path), SetY, Widened(keys)); }

Clip& Clip::Scale(std::string path, const Keys& keys) { return Squash(std::move(path), Widened(keys)); }

Clip& Clip::Squash(std::string path, const Keys2& keys) { return AddTrack(std::move(path), SetScale, keys); }

Clip& Clip::Angle(std::string path, const Keys& keys) { return AddTrack(std::move(path), SetAngle, Widened(keys)); }

Clip& Clip::Alpha(std::string path, const Keys& keys) { return AddTrack(std::move(path), SetAlpha, Widened(keys)); }

Clip& Clip::Active(std::string path, Keys keys) {
    // Without Step, the values between 0 and 1 would count as active, since SetActive tests for
    // nonzero.
    for (auto& key : keys) key.ease = Ease::Step;
    return AddTrack(std::move(path), SetActive, Widened(keys));
}

Clip& Clip::Float(std::string path, Setter setter, const Keys& keys) {
    auto apply = [setter = std::move(setter)](GameObject& object, Vec2 value) { setter(object, value.x); };
    return AddTrack(std::move(path), std::move(apply), Widened(keys));
}

Clip& Clip::At(float time, Handler handler) {
    events_.push_back({time, std::move(handler)});
    // Stretches the clip so that its length reaches the event.
    return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

Clip& Clip::AddTrack(std::string path, std::function<void(GameObject&, Vec2)> apply, Keys2 keys) {
    // ValueAt reads a key without checking that there is one, so an empty track must not get in.
    if (keys.empty()) return *this;
    // Takes the last key as the latest, so keys must be given in ascending time.
    Lasting(keys.back().time);
    tracks_.push_back({std::move(path), std::move(apply), std::move(keys), nullptr});
    // The new track has no target yet; this makes the next Sample bind again.
    boundRoot_ = nullptr;
    return *this;
}

void Clip::Bind(GameObject& root) const {
    boundRoot_ = root;
    for (const Track& track : tracks_) {
        track.target = track.path.empty() ? &root : root.Find(track.path);
        // Logged once per binding rather than at each Sample, which skips the null target.
        if (!track.target) Log::Missing("animated object", root.name + "/" + track.path);
    }
}

void Clip::Sample(GameObject& root, float time) const {
    if (boundRoot_ != &root) Bind(root);
    for (const Track& track : tracks_) {
        if (GameObject* target = track.target.get()) track.apply(*target, ValueAt(track.keys, time));
    }
}

void Clip::RaiseEvents(GameObject& root, float from, float to) const {
    for (const TimedEvent& event : events_) {
        // The open start and closed end let adjoining spans raise an event once: one at 0.5 falls
        // in 0.4 to 0.5, not in 0.5 to 0.6. An event at 0 needs a `from` below 0.
        if (event.time > from && event.time <= to) event.handler(root);
    }
}

}  // namespace hm
