#pragma once

#include "platform/scene/Component.h"

namespace hm {

class CanvasGroup;

/// Fades a full-screen panel in and out, and switches its own object off once the panel is clear.
class FadingPanel : public Component {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    FadeState CurFadeState = FadeState::None;

protected:
    void BeginFadeIn(Ref<CanvasGroup> panel, float seconds, Action onEnd);
    void BeginFadeOut(Ref<CanvasGroup> panel, float seconds, Action onEnd);
    void Update() override;

private:
    void Begin(FadeState state, Ref<CanvasGroup> panel, float seconds);

    Ref<CanvasGroup> panel_;
    float seconds_ = 0;
    float fadeDeltaTime = 0;
    Action OnCompleteFadeIn, OnCompleteFadeOut;
};

}  // namespace hm
