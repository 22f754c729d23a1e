#include "ui/overlays/FadingPanel.h"

#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"

namespace hm {

void FadingPanel::BeginFadeIn(Ref<CanvasGroup> panel, float seconds, Action onEnd) {
    OnCompleteFadeIn = std::move(onEnd);
    Begin(FadeState::FadeIn, panel, seconds);
    gameObject().SetActive(true);
}

void FadingPanel::BeginFadeOut(Ref<CanvasGroup> panel, float seconds, Action onEnd) {
    OnCompleteFadeOut = std::move(onEnd);
    Begin(panel ? FadeState::FadeOut : FadeState::None, panel, seconds);
}

void FadingPanel::Begin(FadeState state, Ref<CanvasGroup> panel, float seconds) {
    CurFadeState = state;
    panel_ = panel;
    seconds_ = seconds;
    fadeDeltaTime = 0;
    if (panel_) panel_->alpha = state == FadeState::FadeIn ? 0 : 1;
}

void FadingPanel::Update() {
    if (CurFadeState == FadeState::None) return;
    const bool fadingIn = CurFadeState == FadeState::FadeIn;
    fadeDeltaTime += Time::Delta();
    const float progress = fadeDeltaTime < seconds_ ? fadeDeltaTime / seconds_ : 1;
    if (panel_) panel_->alpha = fadingIn ? progress : 1 - progress;
    if (progress < 1) return;

    CurFadeState = FadeState::None;
    if (fadingIn) return OnCompleteFadeIn();
    gameObject().SetActive(false);
    OnCompleteFadeOut();
}

}  // namespace hm
