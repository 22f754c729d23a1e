/*
 * Polls the input once a frame, finds the object under the pointer and sends actions to the
 * nearest handlers at or above it. Process updates the hover chain first, then the wheel, then
 * each button, whose Press remembers the receivers from Begin through Move to End. Handlers may
 * destroy objects or switch the system off in the middle of this, so state is updated before
 * actions are sent and references are checked again afterwards.
 */
#include "platform/widgets/events/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/InputField.h"

namespace hm {
namespace {

using enum PointerAction;

// A finger is never quite still: a press stays a click until it has moved this many pixels.
constexpr float kDragThreshold = 10;

PointerHandler* AsHandler(Component& component, PointerAction action) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && handler->IsActiveAndEnabled() && handler->Handles(action) ? handler : nullptr;
}

// Climbs from the object hit to the first one with an active handler for this action, so different
// actions can end at different ancestors.
GameObject* FindReceiver(GameObject* object, PointerAction action) {
    const auto handles = [action](const auto& component) { return AsHandler(*component, action) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

void Send(Ref<GameObject> object, PointerAction action, const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {  // a handler may destroy the object
        PointerHandler* handler = AsHandler(*object->Components()[i], action);
        if (handler) Guarded(typeid(*handler), [&] { handler->OnPointer(action, event); });
    }
}

bool AnyButtonChanged() {
    const auto changed = [](MouseButton button) { return Input::Pressed(button) || Input::Released(button); };
    return changed(MouseButton::Left) || changed(MouseButton::Right) || changed(MouseButton::Middle);
}

}  // namespace

EventSystem& EventSystem::Current() { return Service<EventSystem>(); }

EventSystem::EventSystem() {
    Application::Current().On(FramePhase::Input, [this] { Process(); });
}

void EventSystem::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || enabled) return;
    // With no current object, End finds no receiver for a click and Hover leaves everything.
    PointerEvent nowhere{.position = position_};
    for (std::size_t i = 0; i < presses_.size(); ++i) {
        nowhere.button = MouseButton(i);
        End(presses_[i], nowhere);
    }
    Hover(nowhere);
    Select(nullptr);
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<Ref<GameObject>>& results) {
    results.clear();
    // Must come before the sort, which dereferences each canvas.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::ranges::sort(canvases_, [](const auto& a, const auto& b) { return a->IsDrawnBefore(*b); });
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas->IsActiveAndEnabled()) canvas->Raycast(screenPoint, results);
    }
    std::ranges::reverse(results);
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    RaycastAll(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front().get();
}

void EventSystem::Select(Selectable* control) {
    if (selected_ == control) return;
    // The selection changes before the callbacks, so State() already gives the new answer, and the
    // reference held here outlasts the member's.
    if (const Ref<Selectable> previous = std::exchange(selected_, control)) {
        previous->ShowState(false);
        previous->OnDeselect();
    }
    // OnDeselect may have selected something else; that later choice stands.
    if (!control || selected_ != control) return;
    control->ShowState(false);
    control->OnSelect();
}

bool EventSystem::IsTyping() const { return dynamic_cast<InputField*>(selected_.get()) != nullptr; }

void EventSystem::Process() {
    if (!enabled_) return;
    // Comes before the early return, since keys arrive while the pointer rests.
    if (auto* field = dynamic_cast<InputField*>(selected_.get())) field->ReadKeys();

    const bool moved = std::exchange(position_, Input::PointerPosition()) != Input::PointerPosition();
    if (!moved && !AnyButtonChanged() && Input::Wheel() == Vec2(0)) return;

    PointerEvent event{.position = position_, .scrollDelta = Input::Wheel(), .current = Raycast(position_)};
    Hover(event);
    if (event.scrollDelta != Vec2(0)) Send(FindReceiver(event.current.get(), Scroll), Scroll, event);
    // A handler may switch the system off, which has then already ended the remaining presses.
    for (std::size_t i = 0; i < presses_.size() && enabled_; ++i) {
        Press& press = presses_[i];
        event.button = MouseButton(i);
        event.pressPosition = Input::Pressed(event.button) ? position_ : press.start;
        if (Input::Pressed(event.button)) {
            Begin(press, event);
        } else if (!Input::Held(event.button)) {
            // Also reached for buttons that were never down; their empty Press sends nothing.
            End(press, event);
        } else if (press.held && moved) {
            Move(press, event);
        }
    }
}

// The pointer is inside the object that it hits and inside all above that.
void EventSystem::Hover(const PointerEvent& event) {
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = hovered_.size(); i-- > 0;) {
        if (i >= hovered_.size()) continue;  // a handler switched the system off
        const Ref<GameObject> object = hovered_[i];
        if (object && event.current && event.current->IsWithin(*object)) continue;
        // Erased before sending, so a handler that switches the system off does not cause a second
        // Exit.
        hovered_.erase(hovered_.begin() + std::ptrdiff_t(i));
        Send(object, Exit, event);
    }
    // The handler may have destroyed the object, so it is tested again before its parent is asked
    // for.
    for (Ref<GameObject> object = event.current; object; object = object ? object->Parent() : nullptr) {
        if (std::ranges::find(hovered_, object) != hovered_.end()) continue;
        hovered_.push_back(object);
        Send(object, Enter, event);
    }
}

void EventSystem::Begin(Press& press, const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        Selectable* control = event.current ? event.current->GetInParent<Selectable>() : nullptr;
        // Pressing anything but the selected control drops the focus; a Selectable that takes the
        // Down then selects itself. A press on a child of the selected control keeps it.
        if (selected_ != control) Select(nullptr);
    }
    GameObject* hit = event.current.get();
    // The receivers may differ: for a button in a scroll view, the button takes Down and Click and
    // the view takes Drag. They are stored before Down is sent, as its handler may end the press.
    press = {.held = true,
             .start = event.position,
             .pressed = FindReceiver(hit, Down),
             .clicked = FindReceiver(hit, Click),
             .dragged = FindReceiver(hit, Drag)};
    Send(press.pressed, Down, event);
}

void EventSystem::Move(Press& press, const PointerEvent& event) {
    if (!press.dragged) return;
    if (!press.dragging) {
        // A slider receives all three itself and drags at once. When the drag would take the press
        // from another object, the pointer must first travel: 6 across and 8 down is just enough.
        const bool takesOver = press.dragged != press.pressed || press.dragged != press.clicked;
        if (takesOver && Length(event.position - press.start) < kDragThreshold) return;
        press.dragging = true;
        // The former receiver gets its Up now; clearing it keeps End from sending another.
        if (press.pressed != press.dragged) Send(std::exchange(press.pressed, nullptr), Up, event);
        // A scroll that began on a button must not click it at release.
        if (takesOver) press.clicked = nullptr;
        Send(press.dragged, BeginDrag, event);
    }
    // If BeginDrag ended the press, the receiver is null by now and nothing is sent.
    Send(press.dragged, Drag, event);
}

void EventSystem::End(Press& press, const PointerEvent& event) {
    // Emptied first, so a handler that switches the system off finds nothing left to end.
    const Press ended = std::exchange(press, {});
    Send(ended.pressed, Up, event);
    // A click needs the release to lead to the same receiver as the press.
    if (ended.clicked && ended.clicked == FindReceiver(event.current.get(), Click)) Send(ended.clicked, Click, event);
    if (ended.dragging) Send(ended.dragged, EndDrag, event);
}

}  // namespace hm
