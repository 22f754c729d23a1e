#pragma once

#include "platform/animation/Tween.h"
#include "ui/popups/Popup.h"

namespace hm {

class AudioSource;

/// A wheel of eight slots under a ticking pointer. Slot i rests under the pointer when the wheel is turned by i slots.
class PopupRoulette : public Popup {
public:
    static constexpr int MaxItem = 8;
    static constexpr float kSlotDegrees = 360.0f / MaxItem;

    virtual void OnPressSpin() = 0;

    int numOfRotation = 10;  ///< Whole turns of the final spin.
    float duration;          ///< Of the final spin.
    Ref<GameObject> rouletteBody, selectBar, objCloseButton;
    std::array<Ref<GameObject>, 2> ObjsSpinButton;  ///< The free one, and the other.

    bool enableButton = true;
    bool spinByCoin = false;
    int selectedRewardItemDataIndex = -1;

protected:
    explicit PopupRoulette(float finalSpinSeconds) : duration(finalSpinSeconds) {}

    /// Takes away every way out of the popup, and turns the wheel.
    void LockAndSpin();
    void ShowSpinButton(bool free) const;

private:
    virtual int DrawSlot() const = 0;
    /// The wheel has rested on `selectedRewardItemDataIndex` for a moment.
    virtual Routine ShowResult() = 0;

    void DoRotateBoardTween();
    void EndSpin();
    void doSpinResult() { StartRoutine(waitSpinResult()); }
    Routine waitSpinResult();
    void StopRouletteTween() const;
    void ResetRotations() const;

    Tween tweenBody, tweenSelectBar;
    Ref<AudioSource> loopSound;
};

}  // namespace hm
