/*
 * Turns the wheel in two stages. LockAndSpin starts a fast, even spin, whose end calls EndSpin to
 * draw the slot and begin a slowing spin that stops on it. After a short rest, the derived popup's
 * ShowResult takes over. The derived class must set enableButton again if it wants another spin.
 */
#include "economy/prizes/PopupRoulette.h"

#include "frame/sound/SoundSFX.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kFastDegrees = 8 * 360, kFastSeconds = 1, kFastDelay = 0.01f;
// Each swing lasts 1/64 second, so 64 of them fill the one second of the fast spin, and the even
// number brings the pointer back to its start.
constexpr int kFastSwings = 64;
constexpr float kTickDegrees = -36, kTickSeconds = 1.0f / 16;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void PopupRoulette::ShowSpinButton(bool free) const {
    ObjsSpinButton[0]->SetActive(free);
    ObjsSpinButton[1]->SetActive(!free);
}

void PopupRoulette::LockAndSpin() {
    PopupManager::Instance().DisableBackCloseEvent();
    enableBackBlockingClose = false;  // or a popup closing above this one would give the blocker's tap back
    DisableBackKey = true;
    objCloseButton->SetActive(false);
    enableButton = false;
    DoRotateBoardTween();
}

void PopupRoulette::DoRotateBoardTween() {
    StopRouletteTween();
    // Both spins turn by relative amounts, so the wheel has to start from angle 0.
    ResetRotations();
    tweenBody = Tweens::RotateBy(*rouletteBody, kFastDegrees, kFastSeconds)
                    .SetEase(Ease::Linear)
                    .SetDelay(kFastDelay)
                    .OnComplete({this, &PopupRoulette::EndSpin});
    tweenSelectBar = Tweens::LocalRotate(*selectBar, kTickDegrees, kFastSeconds / kFastSwings)
                         .SetEase(Ease::Linear)
                         .SetDelay(kFastDelay)
                         .SetLoops(kFastSwings, LoopType::Yoyo);
    loopSound = SoundSFX::Play("QV_Lobby_wheel_loop");
}

void PopupRoulette::EndSpin() {
    selectedRewardItemDataIndex = DrawSlot();
    if (!rouletteBody || !selectBar) return;
    tweenSelectBar.Kill();
    ResetRotations();

    // Ten whole turns plus the drawn slot: slot 3 gives 10 * 8 + 3 = 83 slots, or 3735 degrees,
    // which is ten turns and 135 degrees.
    const int slots = numOfRotation * MaxItem + selectedRewardItemDataIndex;
    tweenBody = Tweens::RotateBy(*rouletteBody, float(slots) * kSlotDegrees, duration)
                    .SetEase(Ease::OutCirc)
                    .OnComplete({this, &PopupRoulette::doSpinResult});
    // Takes back the last tick, so the pointer does not stay tilted when the wheel stops.
    const auto swingBack = [this] { tweenSelectBar = Tweens::RotateBy(*selectBar, -kTickDegrees, kTickSeconds); };
    tweenSelectBar = Tweens::Sequence(*selectBar)
                         .Append(Tweens::RotateBy(*selectBar, kTickDegrees, kTickSeconds).SetLoops(slots))
                         .SetEase(Ease::OutCirc)
                         .OnComplete({this, swingBack});
    SoundSFX::Play("QV_Lobby_wheel_end");
}

Routine PopupRoulette::waitSpinResult() {
    co_await Seconds(kRestSeconds);
    co_await ShowResult();
}

void PopupRoulette::StopRouletteTween() const {
    tweenBody.Kill();
    tweenSelectBar.Kill();
    if (loopSound) loopSound->Stop();
}

void PopupRoulette::ResetRotations() const {
    rouletteBody->transform().SetLocalAngle(0);
    selectBar->transform().SetLocalAngle(0);
}

}  // namespace hm
