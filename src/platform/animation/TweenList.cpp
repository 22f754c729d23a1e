/*
 * Advances the running tweens once per frame and poses each from its elapsed time. TweenList owns
 * the top-level states and calls TweenState::Advance, which passes the time without the delay to
 * Seek. Seek finds the pass and the progress, and Pose either calls the step or seeks the children
 * of a sequence, which go through the same Seek. Ended or taken entries stay in the list until the
 * end of its Advance, so indexes hold while callbacks run.
 */
#include "platform/animation/TweenList.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

// Frame times are rounded, so their sum can fall just short of a duration that they add up to.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool TweenState::HasTarget() const { return target && target->PoolEpoch() == targetEpoch; }

bool TweenState::IsPlaying() const { return !ended && HasTarget(); }

double TweenState::Length() const {
    // kForever is negative and would otherwise give a negative length.
    return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : double(duration) * passes;
}

void TweenState::Advance() {
    elapsed_ += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The step itself may have killed the tween, and then onComplete must not run.
    if (!Seek(elapsed_ - delay) || ended) return;
    // Set before the callback, so that the handle already reads as ended inside it.
    ended = true;
    onComplete();
}

void TweenState::AddStep(std::unique_ptr<TweenState> child, bool withPrevious) {
    // An endless step would make the sequence's duration infinite.
    if (child->passes == Tween::kForever) child->passes = 1;
    // Append 0.3 seconds, Join 0.5, Append again: the steps start at 0, 0 and 0.5.
    const float start = withPrevious && !children_.empty() ? children_.back().start : duration;
    duration = std::max(duration, start + child->delay + float(child->Length()));
    children_.push_back({start, std::move(child)});
}

bool TweenState::Seek(double time) {
    const bool first = position_ == kNotStarted;
    // Still in its delay: nothing is written and the start value is not read yet.
    if (first && time < -kTimeTolerance) return false;
    const bool atEnd = time >= Length() - kTimeTolerance;
    time = atEnd ? Length() : std::max(time, 0.0);
    // An unchanged time writes nothing, so the end is reported once and not at every later seek.
    if (time == position_ || !HasTarget()) return false;
    position_ = time;

    const double passesDone = duration > 0 ? time / duration : 0;
    // The end belongs to the last pass, not to the one after it. With 2 passes of 0.5 seconds,
    // time 1 is pass 1 at progress 1, which Yoyo turns into 0; time 0.6 is pass 1 at 0.2, or 0.8
    // with Yoyo.
    const int pass = atEnd ? passes - 1 : int(passesDone);
    if (pass_ == 0 && pass > 0) SeekChildren(duration);  // every step must have read its start value
    pass_ = pass;
    const float progress = atEnd ? 1 : float(passesDone - pass);
    Pose(loopType == LoopType::Yoyo && pass % 2 == 1 ? 1 - progress : progress, first);
    return atEnd;
}

void TweenState::Pose(float progress, bool first) {
    if (step) return step(Eased(ease, progress), first);
    // The ease bends the time of the whole sequence, on top of each step's own ease.
    SeekChildren(Eased(ease, progress) * duration);
}

// Going back, the later steps are undone first, so that of two steps on one value the right one writes last.
void TweenState::SeekChildren(float time) {
    const bool forwards = time >= std::exchange(childTime_, time);
    // Stops when a step's callback kills the sequence.
    for (std::size_t i = 0; i < children_.size() && !ended; ++i) {
        const Child& child = children_[forwards ? i : children_.size() - 1 - i];
        // Steps report completion going forwards only. They are not marked as ended, so that the
        // next pass can play them again.
        if (child.tween->Seek(time - child.start - child.tween->delay) && forwards) child.tween->onComplete();
    }
}

TweenList::TweenList() {
    Application::Current().On(FramePhase::Animation, [this] { Advance(); });
}

std::uint64_t TweenList::Add(std::unique_ptr<TweenState> tween) {
    static std::uint64_t lastId = 0;  // never reused, so a handle from an earlier launch finds nothing
    // Ids start at 1, leaving 0 to the empty handle, and they rise, which keeps the entries sorted
    // for the binary search in FindEntry.
    entries_.push_back({++lastId, std::move(tween)});
    return lastId;
}

TweenList::Entry* TweenList::FindEntry(std::uint64_t id) {
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    return entry != entries_.end() && entry->id == id && entry->IsPlaying() ? &*entry : nullptr;
}

TweenState* TweenList::Find(std::uint64_t id) {
    const Entry* entry = FindEntry(id);
    return entry ? entry->tween.get() : nullptr;
}

std::unique_ptr<TweenState> TweenList::Take(std::uint64_t id) {
    Entry* entry = FindEntry(id);
    // Leaves an empty entry behind, which counts as not playing until Advance erases it.
    return entry ? std::move(entry->tween) : nullptr;
}

// Matches the targets of the entries alone; a step inside a sequence goes by the sequence's
// target.
void TweenList::Kill(const GameObject& target) {
    for (const Entry& entry : entries_) {
        if (entry.tween && entry.tween->target == &target) entry.tween->ended = true;
    }
}

bool TweenList::IsTweening(const GameObject& target) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.IsPlaying() && entry.tween->target == &target; });
}

// A tween that a callback starts makes its first step in the next frame.
void TweenList::Advance() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (!entries_[i].IsPlaying()) continue;
        // The state lives on the heap, so this reference holds even if a callback adds tweens and
        // the entries move.
        TweenState& tween = *entries_[i].tween;
        try {
            tween.Advance();
        } catch (...) {
            // One failing tween ends here instead of throwing again each frame, and the rest still
            // advance.
            tween.ended = true;
            LogCurrentException(tween.step.target_type());
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.IsPlaying(); });
}

}  // namespace hm
