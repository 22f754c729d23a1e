#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace hm {

class GameObject;

// `ease` shapes the way from the key before to this one.
template <class T>
struct KeyOf {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};
using Keys = std::vector<KeyOf<float>>;
using Keys2 = std::vector<KeyOf<Vec2>>;

// Keyframes for the objects below a root, which are named by path ("" is the root itself). Values are local. A track
// holds its first value before its first key and its last value after its last key.
//
//     Clip().Squash("Body", {{0, {1, 1}}, {0.08f, {1.15f, 0.85f}}, {0.25f, {1, 1}, Ease::OutBack}})
//           .Alpha("Glow", {{0, 1}, {0.3f, 0}})
class Clip {
public:
    using Setter = std::function<void(GameObject&, float)>;
    using Handler = std::function<void(GameObject& root)>;

    Clip& Position(std::string path, const Keys2& keys);
    Clip& X(std::string path, const Keys& keys);
    Clip& Y(std::string path, const Keys& keys);
    Clip& Scale(std::string path, const Keys& keys);
    Clip& Squash(std::string path, const Keys2& keys);  // x and y scale apart
    Clip& Angle(std::string path, const Keys& keys);
    Clip& Alpha(std::string path, const Keys& keys);  // of the object's sprite
    Clip& Active(std::string path, Keys keys);        // 0 or 1, switching at each key
    Clip& Float(std::string path, Setter setter, const Keys& keys);
    Clip& At(float time, Handler handler);
    Clip& Lasting(float seconds);  // for a rest after the last key

    float Length() const { return length_; }

    // Poses the objects as they are at `time`. Raises no events.
    void Sample(GameObject& root, float time) const;
    // Calls the handlers of the times after `from`, up to and including `to`.
    void RaiseEvents(GameObject& root, float from, float to) const;

private:
    struct Track {
        std::string path;
        std::function<void(GameObject&, Vec2)> apply;
        Keys2 keys;
        mutable Ref<GameObject> target;
    };
    struct TimedEvent {
        float time;
        Handler handler;
    };

    Clip& AddTrack(std::string path, std::function<void(GameObject&, Vec2)> apply, Keys2 keys);
    void Bind(GameObject& root) const;

    std::vector<Track> tracks_;
    std::vector<TimedEvent> events_;
    float length_ = 0;
    mutable Ref<GameObject> boundRoot_;
};

}  // namespace hm
