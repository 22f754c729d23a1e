#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace hm {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range. It sets the anchors of its fill and its handle, so the parent of each is that part's track.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect, handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

    float Value() const { return value_; }
    float NormalizedValue() const;
    /// Kept within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool Handles(PointerAction action) const override { return action != PointerAction::Scroll; }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    float value_ = 0;
};

}  // namespace hm
