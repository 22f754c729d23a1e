#pragma once

#include <optional>
#include <string>

#include "platform/input/DeviceEvent.h"

namespace hm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    Vec2 position;
};

/// The pointer and the keys as they stand in this frame. A press, a drag and a release never share a frame, however
/// fast they came, so code that polls misses none of them.
namespace Input {

/// In logical screen pixels from the lower left corner.
Vec2 PointerPosition();
bool Pressed(MouseButton button = MouseButton::Left);
bool Held(MouseButton button = MouseButton::Left);
bool Released(MouseButton button = MouseButton::Left);

/// The finger, from the frame in which it touches to the one in which it lifts.
std::optional<Touch> CurrentTouch();

/// Notches turned in this frame; y is positive away from the user.
Vec2 Wheel();

bool KeyPressed(Key key);
/// As `KeyPressed`, and again whenever the held key repeats.
bool KeyTyped(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

/// For the application: takes an event in, and lets the events that fit into a frame take effect.
void Queue(const DeviceEvent& event);
void BeginFrame();

}  // namespace Input
}  // namespace hm
