#pragma once

#include "platform/scene/Component.h"

namespace hm {

class RectTransform;

/// A notice that slides down into view, rests, slides away and destroys itself. It blocks nothing.
class Banner : public Component {
public:
    Ref<GameObject> ObjectMainView;
    Ref<RectTransform> BGRectTransform;

    float tweenValueInTime = 0.4f;
    float tweenValueShowingTime = 2;
    float tweenValueOutTime = 0.45f;
    bool isShowing = false;      ///< While it rests in view.
    bool stopShowDelay = false;  ///< Keeps it in view for good.

    virtual void CloseBanner();

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float fromY = 55;

    Routine Show();
    Routine Hide();
};

/// Says that the store has a newer version.
class BannerUpdateNotification final : public Banner {
public:
    void PressGoToMarketButton() const;
};

}  // namespace hm
