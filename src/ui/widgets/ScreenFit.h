#pragma once

#include "platform/widgets/RectTransform.h"

namespace hm {

/// A change that is made at the start on a screen with a notch.
class NotchSupport : public Widget {
public:
    bool SupportOrientation = false;
    bool isNotchScreen = false;
    bool isPortraitView = false;

protected:
    /// Sets the flags when there is one.
    bool NoticeNotch();
};

class SupportNotchScreenAnchoredPosition final : public NotchSupport {
public:
    float yPosition = 0;
    Vec2 orgAnchoredPosition{0};

    void SetPosition() const { rectTransform().SetAnchoredY(yPosition); }

protected:
    void Start() override;
};

class SupportNotchScreenCanvasScaler final : public NotchSupport {
public:
    float matchWidthOrHeight = 0;
    float orgMathWidthOrHeight = 0;

    void SetValue() const;

protected:
    void Start() override;
};

/// A designer's values for a rectangle on another screen. Nothing applies them.
class SupportCanvasScreenRectTransform final : public Widget {
public:
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec3 localScale{0};

    RectTransform& Rect() const { return rectTransform(); }
};

/// The same for a height alone.
class SupportCanvasScreenAnchoredPositionY final : public Widget {
public:
    float yPosition = 0;
};

}  // namespace hm
