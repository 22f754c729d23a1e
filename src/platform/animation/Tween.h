#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <functional>

namespace hm {

class GameObject;
class Routine;
class SpriteRenderer;

enum class LoopType { Restart, Yoyo };

// A handle to a tween. It is cheap to copy, and every call is harmless once the tween has ended.
//
//     Tweens::Scale(star, 1.4f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete({this, &Popup::Flash});
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    Tween SetEase(Ease ease) const;  // OutQuad unless set; Linear for a sequence
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;  // a way back counts as a pass
    Tween SetUnscaled() const;                                            // runs on while the game is paused
    Tween OnComplete(Action action) const;                                // not called when the tween is killed

    // For sequences. The step is taken over, and its own handle reads as ended.
    Tween Append(Tween step) const;  // after everything so far
    Tween Join(Tween step) const;    // together with the step appended last
    Tween AppendInterval(float seconds) const;

    bool IsPlaying() const;  // also during its delay
    void Kill() const;       // the value stays where it is
    Routine WaitForEnd() const;

private:
    friend class Tweens;
    explicit Tween(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

// Starts tweens. A tween reads its start value when its delay is over, ends exactly on its end value, and dies with
// its target: when that is destroyed or returned to a pool.
class Tweens {
public:
    // Gets the eased progress, which some eases take outside 0..1. `first` is true on the very first call only.
    using Step = std::function<void(float progress, bool first)>;

    static Tween Run(GameObject& target, float seconds, Step step);

    // Tweens anything with `a + (b - a) * float`, read by `get()` and written by `set(value)`.
    template <class T, class Get, class Set>
    static Tween Value(GameObject& target, Get get, Set set, T to, float seconds) {
        return Run(target, seconds, [get, set, to, from = to](float progress, bool first) mutable {
            if (first) from = get();
            set(progress == 1 ? to : T(from + (to - from) * progress));
        });
    }

    static Tween Move(GameObject& target, Vec3 worldPosition, float seconds);
    static Tween LocalMove(GameObject& target, Vec3 position, float seconds);
    static Tween LocalMoveX(GameObject& target, float x, float seconds);
    static Tween LocalMoveY(GameObject& target, float y, float seconds);
    static Tween Scale(GameObject& target, Vec3 scale, float seconds);
    static Tween Scale(GameObject& target, float scale, float seconds);
    static Tween Rotate(GameObject& target, float worldDegrees, float seconds);  // the short way round
    static Tween LocalRotate(GameObject& target, float degrees, float seconds);  // the short way round
    static Tween RotateBy(GameObject& target, float degrees, float seconds);     // may be many turns
    static Tween Fade(SpriteRenderer& sprite, float alpha, float seconds);
    // Jolts the local position `vibrato` times a second, ever more weakly, and ends where it began.
    static Tween Shake(GameObject& target, float seconds, float strength, int vibrato = 10);

    // An empty sequence, to be filled at once with Append, Join and AppendInterval.
    static Tween Sequence(GameObject& target);

    static void Kill(const GameObject& target);
    static bool IsTweening(const GameObject& target);
};

}  // namespace hm
