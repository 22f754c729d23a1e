#pragma once

#include <array>
#include <vector>

#include "platform/widgets/events/PointerEvent.h"

namespace hm {

class Selectable;

/// Turns the pointer into actions on widgets, in the input phase of each frame, and keeps the keyboard focus.
/// While the pointer rests it does nothing.
class EventSystem : public Object {
public:
    /// The application's one event system, whether it is switched on or off.
    static EventSystem& Current();
    EventSystem();

    /// Switching it off ends a press or drag in progress without a click.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    /// The objects whose graphics take the pointer at a point in logical screen pixels, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<Ref<GameObject>>& results);
    /// The topmost of them, or null.
    GameObject* Raycast(Vec2 screenPoint);

    /// The control that was pressed last; null after a press anywhere else.
    Selectable* Selected() const { return selected_.get(); }
    void Select(Selectable* control);
    /// Whether the keys go to a text field.
    bool IsTyping() const;

private:
    friend class Canvas;

    struct Press {
        bool held = false;
        bool dragging = false;
        Vec2 start{0};
        Ref<GameObject> pressed, clicked, dragged;
    };

    void Process();
    void Hover(const PointerEvent& event);
    void Begin(Press& press, const PointerEvent& event);
    void Move(Press& press, const PointerEvent& event);
    void End(Press& press, const PointerEvent& event);

    bool enabled_ = true;
    Vec2 position_{0};
    std::array<Press, std::size_t(MouseButton::Count)> presses_;
    std::vector<Ref<GameObject>> hovered_, hits_;
    std::vector<Ref<Canvas>> canvases_;
    Ref<Selectable> selected_;
};

}  // namespace hm
