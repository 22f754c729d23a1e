#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Tween.h"

namespace hm {

// A tween or a sequence. Its pose is a function of time alone, so a long frame skips nothing.
class TweenState {
public:
    Ref<GameObject> target;
    std::uint32_t targetEpoch = 0;
    Tweens::Step step;  // empty for a sequence
    Action onComplete;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int passes = 1;
    float duration = 0;  // of one pass
    float delay = 0;
    bool unscaled = false;
    bool ended = false;

    bool IsPlaying() const;
    void Advance();
    void AddStep(std::unique_ptr<TweenState> child, bool withPrevious);

private:
    static constexpr double kNotStarted = -1;

    struct Child {
        float start;
        std::unique_ptr<TweenState> tween;
    };

    bool HasTarget() const;
    double Length() const;
    // `time` counts from the end of the delay. True when this call took it to its end.
    bool Seek(double time);
    void Pose(float progress, bool first);
    void SeekChildren(float time);

    std::vector<Child> children_;
    double elapsed_ = 0;
    double position_ = kNotStarted;
    float childTime_ = 0;
    int pass_ = 0;
};

// The application's running tweens, advanced in the order in which they were started.
class TweenList {
public:
    TweenList();

    std::uint64_t Add(std::unique_ptr<TweenState> tween);
    TweenState* Find(std::uint64_t id);  // null once it has ended
    std::unique_ptr<TweenState> Take(std::uint64_t id);
    void Kill(const GameObject& target);
    bool IsTweening(const GameObject& target) const;

private:
    struct Entry {
        std::uint64_t id;
        std::unique_ptr<TweenState> tween;

        bool IsPlaying() const { return tween && tween->IsPlaying(); }
    };

    Entry* FindEntry(std::uint64_t id);
    void Advance();

    std::vector<Entry> entries_;  // by ascending id
};

}  // namespace hm
