#pragma once

#include "platform/widgets/RectTransform.h"

namespace hm {

/// Fades, disables or lets the pointer through everything on and below its object.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether no group on or above the object forbids interaction.
    static bool AllowsInteraction(const GameObject& object);

protected:
    void OnAttached() override;
};

/// Clips the drawing and the pointer area of everything below its object to its rectangle.
class RectMask final : public Widget {
protected:
    void OnAttached() override;
};

}  // namespace hm
