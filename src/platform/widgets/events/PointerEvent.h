#pragma once

#include "platform/input/DeviceEvent.h"
#include "platform/widgets/RectTransform.h"

namespace hm {

class Canvas;

/// A click is a press and a release over the same handler, with no drag by another handler in between.
enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

struct PointerEvent {
    MouseButton button = MouseButton::Left;
    Vec2 position{0};  ///< In logical screen pixels, as is `pressPosition`.
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};      ///< Wheel notches.
    Ref<GameObject> current;  ///< The topmost graphic's object under the pointer.
};

/// A widget that answers the pointer. An action goes to the nearest object, from the one hit upwards, that has an
/// enabled handler for it, and there to all such handlers.
class PointerHandler : public Widget {
public:
    virtual bool Handles(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerEvent& event) = 0;
};

}  // namespace hm
