#pragma once

#include "ui/hud/InGameUIOrientationVariable.h"

namespace hm {

/// A layout for a phone on its side. The game does not use it.
class InGameUIOrientationLandscape final : public InGameUIOrientationVariable {
public:
    void InitUITween() override;
    void ShowUITween() override;
    Vec3 GetBoardPosition() const;

    Ref<GameObject> AnchorBoardPosition;
    Ref<RectTransform> TweenValueMainInfo;

protected:
    void Start() override;

private:
    float tweenValueMainInfoStartX = 0;
};

/// Zooms the main camera in when the phone is turned on its side, and out again when it is upright.
class RotationCheckGameCamera final : public Component {
protected:
    void Update() override;
};

}  // namespace hm
