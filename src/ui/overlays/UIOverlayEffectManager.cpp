#include "ui/overlays/UIOverlayEffectManager.h"

#include "platform/scene/Templates.h"

namespace hm {

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
    StartEffect();
    StartRoutine(PlayFireworks());
}

Routine UIOverlayEffectManager::PlayFireworks() {
    constexpr float kSeconds = 3.2f;
    const Ref<GameObject> fireworks = Instantiate(RibbonFireworksTemplate, posParent.get());
    co_await Seconds(kSeconds);
    if (fireworks) fireworks->Destroy();
    EndEffect();
}

void UIOverlayEffectManager::StartEffect() {
    ++showObjCount;
    gameObject().SetActive(true);
}

void UIOverlayEffectManager::EndEffect() {
    if (--showObjCount == 0) gameObject().SetActive(false);
}

void UIOverlayEffectManager::Reset() {
    StopAllRoutines();
    if (posParent) posParent->DestroyChildren();
    showObjCount = 0;
    gameObject().SetActive(false);
}

}  // namespace hm
