/*
 * Spreads queued device events over frames and answers polls about the pointer and the keys.
 * `Queue` only stores an event; `BeginFrame`, called once per frame before the game polls, rolls
 * the state over and applies events until one closes the frame. The rest wait in order for the
 * next frame. The readers share one state per launch and do not change it.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>

#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

using Type = DeviceEvent::Type;

template <class Switch>
class Switches {
public:
    // Must run before the frame's events: `Pressed` and `Released` compare `now_` with the copy
    // taken here.
    void BeginFrame() {
        before_ = now_;
        struck_.reset();
    }
    // `struck_` is set even when the switch was already down, so a repeating key shows in `Struck`
    // but not in `Pressed`.
    void Set(Switch which, bool down) { struck_[Index(which)] = now_[Index(which)] = down; }

    bool Held(Switch which) const { return now_[Index(which)]; }
    bool Pressed(Switch which) const { return Held(which) && !before_[Index(which)]; }
    bool Released(Switch which) const { return !Held(which) && before_[Index(which)]; }
    bool Struck(Switch which) const { return struck_[Index(which)]; }

private:
    static constexpr auto kCount = std::size_t(Switch::Count);
    // The remainder keeps a code outside the enumeration from indexing past the bitset.
    static std::size_t Index(Switch which) { return std::size_t(which) % kCount; }

    std::bitset<kCount> now_, before_, struck_;
};

struct State {
    std::deque<DeviceEvent> queue;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    Vec2 position{0}, previousPosition{0}, wheel{0};
    std::string text;
};
PerLaunch<State> state;

// Applies the event and says whether another may follow it in the same frame.
bool Apply(const DeviceEvent& event) {
    switch (event.type) {
        // Moves merge, as do wheel turns, because they close no frame. A button or key does, since
        // a press and its release in one frame would leave `now_` unchanged.
        case Type::PointerMove: state->position = event.position; return true;
        case Type::Wheel: state->wheel += event.position; return true;
        case Type::Text: state->text += event.text; return false;
        case Type::KeyDown:
        case Type::KeyUp: state->keys.Set(event.key, event.type == Type::KeyDown); return false;
        default:
            state->position = event.position;
            state->buttons.Set(event.button, event.type == Type::PointerDown);
            return false;
    }
}

}  // namespace

void Input::Queue(const DeviceEvent& event) { state->queue.push_back(event); }

void Input::BeginFrame() {
    State& s = *state;
    s.buttons.BeginFrame();
    s.keys.BeginFrame();
    s.previousPosition = s.position;
    s.wheel = Vec2(0);
    s.text.clear();

    for (bool more = true; more && !s.queue.empty(); s.queue.pop_front()) {
        // A release waits for the frame after a move. With both queued together, the first frame
        // applies the move and breaks before the release is popped; the next starts with equal
        // positions and applies it.
        const bool endsUnseenDrag = s.queue.front().type == Type::PointerUp && s.position != s.previousPosition;
        if (endsUnseenDrag) break;
        more = Apply(s.queue.front());
    }
}

Vec2 Input::PointerPosition() { return state->position; }
bool Input::Pressed(MouseButton button) { return state->buttons.Pressed(button); }
bool Input::Held(MouseButton button) { return state->buttons.Held(button); }
bool Input::Released(MouseButton button) { return state->buttons.Released(button); }

std::optional<Touch> Input::CurrentTouch() {
    const Vec2 position = PointerPosition();
    // Checked before movement, so the pointer's jump to the place of the press counts as `Began`,
    // not `Moved`.
    if (Pressed()) return Touch{TouchPhase::Began, position};
    if (Released()) return Touch{TouchPhase::Ended, position};
    if (!Held()) return std::nullopt;
    return Touch{position == state->previousPosition ? TouchPhase::Stationary : TouchPhase::Moved, position};
}

Vec2 Input::Wheel() { return state->wheel; }
bool Input::KeyPressed(Key key) { return state->keys.Pressed(key); }
bool Input::KeyTyped(Key key) { return state->keys.Struck(key); }
bool Input::KeyHeld(Key key) { return state->keys.Held(key); }
bool Input::KeyReleased(Key key) { return state->keys.Released(key); }
const std::string& Input::TypedText() { return state->text; }

}  // namespace hm
