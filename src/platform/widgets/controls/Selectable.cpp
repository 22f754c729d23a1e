/*
 * Keeps the flags that pointer actions set, derives one state from them and the current selection,
 * and shows that state as a tint, sprite or animation trigger. Whatever may alter the state ends
 * in ShowState, which compares it with the one last shown. Selection itself lives in the
 * EventSystem, which calls ShowState back when it changes.
 */
#include "platform/widgets/controls/Selectable.h"

#include "platform/animation/Animator.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    if (!interactable && EventSystem::Current().Selected() == this) EventSystem::Current().Select(nullptr);
    // While it is off nothing is shown; OnEnable catches up.
    if (IsActiveAndEnabled()) ShowState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::State() const {
    if (!interactable_) return SelectionState::Disabled;
    // Leaving with the button held keeps pointerDown_, so coming back shows Pressed again.
    if (pointerInside_) return pointerDown_ ? SelectionState::Pressed : SelectionState::Highlighted;
    return EventSystem::Current().Selected() == this ? SelectionState::Selected : SelectionState::Normal;
}

// Rests on the order of the enumerators: everything up to Click is taken, and later ones can go to
// a parent.
bool Selectable::Handles(PointerAction action) const { return action <= PointerAction::Click; }

void Selectable::OnPointer(PointerAction action, const PointerEvent& event) {
    using enum PointerAction;
    const bool byFinger = event.button == MouseButton::Left;
    if (action == Enter || action == Exit) pointerInside_ = action == Enter;
    // Unlike Down, this does not ask IsInteractable, so a control disabled during a press is still
    // released.
    if (action == Up && byFinger) pointerDown_ = false;
    if (action == Down && byFinger && IsInteractable()) {
        pointerDown_ = pointerInside_ = true;
        EventSystem::Current().Select(this);
    }
    ShowState(false);
    if (action == Click && byFinger && IsInteractable()) OnClick();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (targetGraphic) {
        const Color tint = colors[state];
        // The multiplier brightens the colour only; the alpha stays as set.
        const Color lit = (tint * colors.colorMultiplier).WithAlpha(tint.a);
        // Other transitions fade to white, which clears a tint left from ColorTint.
        targetGraphic->stateTint.FadeTo(transition == Transition::ColorTint ? lit : Color::White(),
                                        instant ? 0 : colors.fadeDuration);
    }
    if (auto* image = dynamic_cast<Image*>(targetGraphic.get()); image && transition == Transition::SpriteSwap) {
        image->overrideSprite = spriteState[state];
    }
    if (auto* animator = Get<Animator>(); animator && transition == Transition::Animation) {
        animator->SetTrigger(animationTriggers[state]);
    }
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
}

void Selectable::OnDisable() {
    // No Exit or Up reaches a disabled control, so the flags would otherwise survive until it is
    // enabled again.
    pointerInside_ = pointerDown_ = false;
    if (EventSystem::Current().Selected() == this) EventSystem::Current().Select(nullptr);
    ShowState(true);
}

void Selectable::ShowState(bool instant) {
    const SelectionState state = State();
    // Repeated events in one state do nothing, but an instant call shows the state even if it is
    // unchanged.
    if (IsAlive() && (std::exchange(shown_, state) != state || instant)) DoStateTransition(state, instant);
}

}  // namespace hm
