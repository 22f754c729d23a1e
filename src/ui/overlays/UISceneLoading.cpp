#include "ui/overlays/UISceneLoading.h"

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace hm {

void UISceneLoading::FadeIn(SceneType, SceneChangeEffect effect, Action onEventFadeInEnd, Color fadeColor) {
    currentChangeEffect = effect;
    currentPanel = PanelsGroupChangeEffect.at(std::size_t(currentChangeEffect));
    fadeInTime = FadeInDefaultTimes;
    fadeOutTime = FadeOutDefaultTimes;
    ImageColorFade->color = fadeColor;
    BeginFadeIn(currentPanel, fadeInTime, std::move(onEventFadeInEnd));
    ShowOnly(currentPanel.get());
}

void UISceneLoading::FadeOut(Action onEventFadeOutEnd) {
    BeginFadeOut(currentPanel, fadeOutTime, std::move(onEventFadeOutEnd));
}

void UISceneLoading::ShowOnly(const CanvasGroup* shown) const {
    for (const Ref<CanvasGroup>& panel : PanelsGroupChangeEffect) panel->gameObject().SetActive(panel == shown);
}

}  // namespace hm
