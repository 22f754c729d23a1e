#pragma once

#include <string>

#include "platform/scene/Geometry.h"

namespace hm {

/// The left button is the finger.
enum class MouseButton { Left, Right, Middle, Count };

/// Printable keys have their lower-case ASCII code: see `CharacterKey`. Escape is the phone's back key.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
    Count
};

constexpr Key CharacterKey(char character) { return static_cast<Key>(character); }

/// Something that happened on the device.
struct DeviceEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,  ///< Comes again while a key repeats.
        KeyUp,
        Text,
        Pause,
        Resume,
        FocusGained,
        FocusLost,
        Quit
    };

    Type type = Type::PointerMove;
    Vec2 position{0};  ///< In logical screen pixels from the lower left corner; for the wheel, its notches.
    MouseButton button = MouseButton::Left;
    Key key = Key::None;
    std::string text;  ///< UTF-8.
};

}  // namespace hm
