#pragma once

#include <vector>

#include "frame/SceneType.h"
#include "ui/overlays/FadingPanel.h"

namespace hm {

class Image;

/// Covers the screen while one scene gives way to another. The switcher polls `CurFadeState`.
class UISceneLoading final : public FadingPanel {
public:
    static constexpr float FadeOutDefaultTimes = 0.8f;

    /// Takes effect at once.
    void FadeIn(SceneType newSceneType, SceneChangeEffect effect, Action onEventFadeInEnd, Color fadeColor);
    /// Before the first fade-in there is nothing to lift: it ends at once, without the callback.
    void FadeOut(Action onEventFadeOutEnd = {});

    std::vector<Ref<CanvasGroup>> PanelsGroupChangeEffect;  ///< By `SceneChangeEffect`.
    Ref<Image> ImageColorFade;
    float FadeInDefaultTimes = 0.6f;

protected:
    void Awake() override { ShowOnly(nullptr); }

private:
    void ShowOnly(const CanvasGroup* shown) const;

    SceneChangeEffect currentChangeEffect = SceneChangeEffect::None;
    Ref<CanvasGroup> currentPanel;
    float fadeInTime = 0, fadeOutTime = 0;
};

}  // namespace hm
