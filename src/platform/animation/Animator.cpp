/*
 * Plays clips on a game object as a small state machine. Triggers, flags and Play all end in
 * Enter, which samples the new clip at 0 and puts the animator on a shared list if there is
 * something to play. That list advances its animators in each Animation phase, then drops the
 * finished and destroyed ones. listed_ keeps an animator from being listed twice, and playing_
 * decides whether it stays.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "platform/scene/Time.h"

namespace hm {

// The animators that are playing, in the order in which they began.
class AnimatorList {
public:
    AnimatorList() {
        Application::Current().On(FramePhase::Animation, [this] { Advance(); });
    }

    void Add(Animator& animator) {
        if (!std::exchange(animator.listed_, true)) animators_.emplace_back(animator);
    }

private:
    void Advance() {
        // Event handlers may start other animators and so grow the vector. Indexing survives a
        // reallocation, and the count taken beforehand leaves newcomers for the next frame.
        for (std::size_t i = 0, count = animators_.size(); i < count; ++i) {
            Animator* animator = animators_[i].get();
            if (animator && animator->playing_) Guarded(typeid(Animator), [animator] { animator->Advance(); });
        }
        std::erase_if(animators_, [](const Ref<Animator>& animator) {
            // Clearing listed_ on removal lets a later Enter add the animator again.
            if (animator) animator->listed_ = animator->playing_;
            return !animator || !animator->listed_;
        });
    }

    std::vector<Ref<Animator>> animators_;
};

Animator& Animator::State(std::string name, Clip clip, std::string next) {
    return AddState({std::move(name), std::move(clip), std::move(next), false});
}

Animator& Animator::Loop(std::string name, Clip clip) { return AddState({std::move(name), std::move(clip), {}, true}); }

Animator& Animator::AddState(StateData state) {
    states_.push_back(std::move(state));
    // OnEnable had no state to enter if it ran before the first one was added, so that state
    // starts here.
    if (on_ && current_ == kNoState) Enter(0);
    return *this;
}

Animator& Animator::On(std::string trigger, std::string to, std::string from) {
    transitions_.push_back({std::move(trigger), std::move(to), std::move(from)});
    return *this;
}

Animator& Animator::While(std::string flag, std::string to, std::string otherwise) {
    flags_.push_back({std::move(flag), std::move(to), std::move(otherwise)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger set while disabled is dropped. Otherwise it waits until a transition's `from`
    // state is entered, or until it is reset.
    for (Transition& transition : transitions_) transition.waiting |= on_ && transition.trigger == trigger;
    TakeWaitingTransition();
}

void Animator::ResetTrigger(std::string_view trigger) {
    for (Transition& transition : transitions_) transition.waiting &= transition.trigger != trigger;
}

void Animator::SetBool(std::string_view flag, bool value) {
    const auto found = std::ranges::find(flags_, flag, &Flag::name);
    // Acts only when the value disagrees with the current state: false has no effect unless the
    // animator is in `to`, so it does not interrupt an unrelated state.
    if (found != flags_.end() && value != IsInState(found->to)) Play(value ? found->to : found->otherwise);
}

void Animator::Play(std::string_view state) {
    if (const int index = IndexOf(state); on_ && index != kNoState) Enter(index);
}

bool Animator::HasState(std::string_view state) const { return IndexOf(state) != kNoState; }

bool Animator::IsInState(std::string_view state) const {
    return current_ != kNoState && states_[std::size_t(current_)].name == state;
}

void Animator::OnEnable() {
    on_ = true;
    if (!states_.empty()) Enter(0);
}

void Animator::OnDisable() {
    on_ = false;
    Leave();
    for (Transition& transition : transitions_) transition.waiting = false;
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &StateData::name);
    return found == states_.end() ? kNoState : int(found - states_.begin());
}

void Animator::Enter(int state) {
    Leave();
    current_ = state;
    time_ = 0;
    const StateData& data = states_[std::size_t(state)];
    data.clip.Sample(gameObject(), 0);
    // An empty clip still plays if a state follows, so that Advance can move on. An empty loop has
    // no next state and does not play, which keeps a zero length out of fmod.
    playing_ = data.clip.Length() > 0 || !data.next.empty();
    if (playing_) Service<AnimatorList>().Add(*this);
    TakeWaitingTransition();
}

void Animator::Leave() {
    // A clip that is cut short jumps to its end, so the object is not left halfway. One that ran
    // out has already cleared playing_ and is not sampled again.
    if (std::exchange(playing_, false) && gameObject().IsAlive()) {
        const Clip& clip = states_[std::size_t(current_)].clip;
        clip.Sample(gameObject(), clip.Length());
    }
    current_ = kNoState;
}

void Animator::TakeWaitingTransition() {
    const auto open = std::ranges::find_if(transitions_, [this](const Transition& transition) {
        return transition.waiting && (transition.from.empty() || IsInState(transition.from));
    });
    if (open == transitions_.end()) return;
    // Must come before Play: Enter looks for waiting transitions again and would otherwise take
    // this one repeatedly.
    ResetTrigger(open->trigger);
    Play(open->to);
}

void Animator::Advance() {
    const int state = current_;
    const StateData& data = states_[std::size_t(state)];
    const float length = data.clip.Length();
    const float from = time_ > 0 ? time_ : -1;  // events at time 0 count too
    const float to = time_ + speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (to == time_) return;
    const bool over = to >= length;

    // In a loop of length 1, a step of 0.3 from 0.9 gives 1.2 and wraps to 0.2.
    time_ = over && data.loops ? std::fmod(to, length) : to;
    data.clip.Sample(gameObject(), time_);
    // Set before the events are raised, because a handler may call Play, and its new value must
    // not be overwritten.
    playing_ = !over || data.loops;
    data.clip.RaiseEvents(gameObject(), from, to);
    // Raises the events of the new round up to the wrapped time. When the loop lands exactly on
    // its end, time_ is 0 and the next Advance raises those at 0 instead.
    if (over && data.loops && time_ > 0) data.clip.RaiseEvents(gameObject(), -1, time_);
    // If a handler has already switched to another state, that choice wins over `next`.
    if (!playing_ && current_ == state && !data.next.empty()) Play(data.next);
}

}  // namespace hm
