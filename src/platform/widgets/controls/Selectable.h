#pragma once

#include <string>

#include "platform/widgets/events/PointerEvent.h"

namespace hm {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint, SpriteSwap, Animation };

/// One value for each state of a control.
template <class T>
struct PerState {
    T normal{}, highlighted{}, pressed{}, selected{}, disabled{};

    const T& operator[](SelectionState state) const {
        const T* const values[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *values[int(state)];
    }
    bool operator==(const PerState&) const = default;
};

struct ColorBlock : PerState<Color> {
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    constexpr ColorBlock()
        : PerState{Color::White(), Color::Hex(0xf5f5f5), Color::Hex(0xd8d8d8), Color::White(),
                   Color::Hex(0xc8c8c8, 0.5f)} {}
    bool operator==(const ColorBlock&) const = default;
};

/// Sprite names; an empty one leaves the image's own sprite.
using SpriteState = PerState<std::string>;
using AnimationTriggers = PerState<std::string>;

class Selectable;

/// Where Tab leads from a text field: to the next field of the canvas, to `next`, or nowhere.
struct Navigation {
    enum class Mode { None, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> next;

    bool operator==(const Navigation&) const = default;
};

/// Base of the controls: follows the pointer through the states, and shows each on `targetGraphic`.
class Selectable : public PointerHandler {
public:
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  ///< The graphic on its own object unless set.
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
    Navigation navigation;

    void SetInteractable(bool interactable);
    bool Interactable() const { return interactable_; }
    /// Whether it would answer now: it is running, interactable, and in no group that forbids it.
    bool IsInteractable() const;
    SelectionState State() const;

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

protected:
    /// Shows the state; called whenever it changes, and with `instant` when the control is switched on or off.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// A click of the left button while it is interactable.
    virtual void OnClick() {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnEnable() override { ShowState(true); }
    void OnDisable() override;

private:
    friend class EventSystem;

    void ShowState(bool instant);

    SelectionState shown_ = SelectionState::Normal;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace hm
