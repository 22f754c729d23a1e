/*
 * Remembers the designed position or canvas match at the start, then replaces it if the screen has
 * a notch.
 */
#include "ui/widgets/ScreenFit.h"

#include "platform/widgets/Canvas.h"
#include "ui/UIManager.h"

namespace hm {

bool NotchSupport::NoticeNotch() {
    isNotchScreen = isPortraitView = UIManager::IsNotchScreen();
    return isNotchScreen;
}

void SupportNotchScreenAnchoredPosition::Start() {
    // Read before SetPosition overwrites it.
    orgAnchoredPosition = rectTransform().AnchoredPosition();
    if (NoticeNotch()) SetPosition();
}

void SupportNotchScreenCanvasScaler::SetValue() const {
    gameObject().GetOrAdd<CanvasScaler>().matchWidthOrHeight = matchWidthOrHeight;
}

void SupportNotchScreenCanvasScaler::Start() {
    // An object without a scaler gets one here, notch or not.
    orgMathWidthOrHeight = gameObject().GetOrAdd<CanvasScaler>().matchWidthOrHeight;
    if (NoticeNotch()) SetValue();
}

}  // namespace hm
