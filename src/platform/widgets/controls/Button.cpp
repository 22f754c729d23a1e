/*
 * Scales the drawn button down quickly on a press and back more slowly in any other state, in
 * addition to what Selectable does; an instant change takes 0 seconds.
 */
#include "platform/widgets/controls/Button.h"

namespace hm {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.14f;

}  // namespace

void Button::DoStateTransition(SelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    const bool pressed = state == SelectionState::Pressed;
    const float seconds = pressed ? kSinkSeconds : kRiseSeconds;
    rectTransform().drawnScale.FadeTo(pressed ? pressedScale : 1, instant ? 0 : seconds);
}

}  // namespace hm
