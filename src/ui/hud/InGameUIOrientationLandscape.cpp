/*
 * Slides in the main info block of a sideways layout, and separately fits the main camera's zoom
 * to the shape of the screen. InitUITween must come before ShowUITween, which slides the block
 * using the position stored there.
 */
#include "ui/hud/InGameUIOrientationLandscape.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace hm {

void InGameUIOrientationLandscape::Start() {
    InGameUIOrientationVariable::Start();
    orientationType = OrientationType::Landscape;
}

Vec3 InGameUIOrientationLandscape::GetBoardPosition() const {
    return AnchorBoardPosition ? ToMainCamera(AnchorBoardPosition->transform().Position()) : Vec3(0);
}

void InGameUIOrientationLandscape::InitUITween() {
    InGameUIOrientationVariable::InitUITween();
    tweenValueMainInfoStartX = PutAside(*TweenValueMainInfo, kX, -400);
}

void InGameUIOrientationLandscape::ShowUITween() {
    InGameUIOrientationVariable::ShowUITween();
    SlideIn(*TweenValueMainInfo, kX, tweenValueMainInfoStartX, Ease::OutBack);
}

// A window has no sensor: its shape says how it is held.
void RotationCheckGameCamera::Update() {
    constexpr float kPortraitSize = 5.7f, kLandscapeSize = 3.4f;
    Camera* camera = Camera::Main();
    if (!camera) return;

    // A square screen counts as upright.
    if (Screen::Resolution().x <= Screen::Resolution().y) {
        camera->SetOrthographicSize(kPortraitSize);
    } else if (camera->OrthographicSize() == kPortraitSize) {
        // Zooms in just from the upright size, so a size set elsewhere survives while the screen
        // is wide. The exact comparison works because that same constant was assigned above.
        camera->SetOrthographicSize(kLandscapeSize);
    }
}

}  // namespace hm
