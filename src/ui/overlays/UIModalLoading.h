#pragma once

#include "ui/overlays/FadingPanel.h"

namespace hm {

/// The veil that covers the interface while the game waits for the store, an advertisement or the network.
class UIModalLoading final : public FadingPanel {
public:
    void FadeIn(Action onEventFadeInEnd = {}) { BeginFadeIn(PanelObject, FadeInTimes, std::move(onEventFadeInEnd)); }
    void FadeOut(Action onEventFadeOutEnd = {}) {
        BeginFadeOut(PanelObject, FadeOutTimes, std::move(onEventFadeOutEnd));
    }

    Ref<CanvasGroup> PanelObject;
    float FadeInTimes = 0.4f;
    float FadeOutTimes = 0.4f;
};

}  // namespace hm
