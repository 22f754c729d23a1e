#pragma once

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Named states, each with a clip, and the triggers that lead between them. It enters its first state whenever it is
// switched on, so an effect plays each time it comes out of its pool. A resting animator costs nothing.
//
//     root.Add<Animator>().State("Idle").State("Bounce", bounce, "Idle").On("setBounce", "Bounce");
//
// A clip that is left early is put in its last pose first, so end every clip on the pose of rest.
class Animator : public Component {
public:
    // Plays once, and then enters `next` or holds its last pose.
    Animator& State(std::string name, Clip clip = {}, std::string next = {});
    Animator& Loop(std::string name, Clip clip);
    // The trigger leads to the state `to`: from every state, or only from `from`.
    Animator& On(std::string trigger, std::string to, std::string from = {});
    // Raising the flag enters `to`; lowering it leaves that state for `otherwise`.
    Animator& While(std::string flag, std::string to, std::string otherwise);

    // A trigger that leads nowhere from the current state waits for a state where it does. Unknown names are ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    void Play(std::string_view state);  // from its start

    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    bool IsPlaying() const { return playing_; }

    float speed = 1;
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorList;
    static constexpr int kNoState = -1;

    struct StateData {
        std::string name;
        Clip clip;
        std::string next;
        bool loops = false;
    };
    struct Transition {
        std::string trigger, to, from;
        bool waiting = false;
    };
    struct Flag {
        std::string name, to, otherwise;
    };

    Animator& AddState(StateData state);
    int IndexOf(std::string_view state) const;
    void Enter(int state);
    void Leave();
    void TakeWaitingTransition();
    void Advance();

    std::vector<StateData> states_;
    std::vector<Transition> transitions_;
    std::vector<Flag> flags_;
    int current_ = kNoState;
    float time_ = 0;
    bool on_ = false;
    bool playing_ = false;
    bool listed_ = false;
};

}  // namespace hm
