/*
 * Narrows the booster buttons to the one being aimed. Buttons are registered first, and their
 * order is the index that TurnOnOnlyOneBoosterUI takes. Enabling the guide hides the number
 * badges; disabling it brings them back and makes the registered buttons usable again.
 */
#include "ui/hud/InGameUIBoosterUsingGuide.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace hm {

void InGameUIBoosterUsingGuide::RegistBoosterButton(Button& _boosterButton) {
    boosterButtons.emplace_back(_boosterButton);
    registComplete = true;
}

void InGameUIBoosterUsingGuide::OnDisable() {
    for (const Ref<Button>& button : boosterButtons) {
        // A button may already be gone when the guide is disabled, so empty references are passed
        // over.
        if (button) button->SetInteractable(true);
    }
    ShowBadges(true);
}

void InGameUIBoosterUsingGuide::ShowBadges(bool shown) const {
    if (!registComplete) return;
    for (const Ref<Button>& button : boosterButtons) {
        if (GameObject* badge = button ? button->gameObject().Find("Button_number") : nullptr) badge->SetActive(shown);
    }
}

void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(int uiIndex) {
    // An index that was never registered throws here, before anything on screen has changed.
    const Ref<Button> aimed = boosterButtons.at(std::size_t(uiIndex));
    boosterIcon->gameObject().SetActive(true);
    for (const Ref<Button>& button : boosterButtons) button->SetInteractable(button == aimed);
    if (!circle) return;
    circle->SetActive(true);
    circle->transform().SetPosition(aimed->transform().Position());
}

void InGameUIBoosterUsingGuide::SetIconImage(BoosterType boosterType) {
    // A type other than these three leaves the previous picture in place.
    if (boosterType == BoosterType::Hammer) boosterIcon->sprite = SpriteMagicHammer;
    if (boosterType == BoosterType::HVBomb) boosterIcon->sprite = SpriteHVBomb;
    if (boosterType == BoosterType::Rainbow) boosterIcon->sprite = SpriteRainbowBomb;
    boosterIcon->SetNativeSize();
}

void InGameUIBoosterUsingGuide::ShowIcon(bool shown) const {
    // Switches the images themselves, not their objects, so the active state that
    // TurnOnOnlyOneBoosterUI gives the icon stays as it is.
    if (boosterIcon) boosterIcon->SetEnabled(shown);
    if (boosterIconShadow) boosterIconShadow->SetEnabled(shown);
}

}  // namespace hm
