#pragma once

#include <array>

#include "level/BoardPosition.h"
#include "level/Vocabulary.h"
#include "platform/scene/Component.h"

namespace hm {

class Dropdown;
class Slider;
class Text;
class Toggle;

/// The settings of the next moving section. While it is shown, the overlay offers the places where that fits.
class MapToolMainMenuSlotSubMenuMoving final : public Component {
public:
    using MovingDirection = hm::MovingDirection;

    MovingDirection direction = MovingDirection::Right;
    int movingCount = 2;
    int sizeWidth = 1, sizeHeight = 1;
    int turnCount = 3;  ///< No section takes it.

    std::array<Ref<Toggle>, 4> ToggleDirection;
    Ref<Dropdown> DropdownSizeWidth, DropdownSizeHeight, DropdownTurnCount;
    Ref<Slider> SliderSizeWidth, SliderSizeHeight, SliderMovingCount;
    Ref<Text> TextMovingCount;

    /// From a section's start to its target, in cells.
    BoardPosition Travel() const;
    void Refresh();

    void OnChangedDirection(int index);
    void OnChangedDropdownTurnCount(int index) { turnCount = index + 1; }
    void OnSliderMovingCount(float value) { Change(movingCount, int(value)); }
    void OnChangedDropdownSizeWidth(int index) { Change(sizeWidth, index + 1); }
    void OnSliderSizeWidth(float value) { Change(sizeWidth, int(value)); }
    void OnChangedDropdownSizeHeight(int index) { Change(sizeHeight, index + 1); }
    void OnSliderSizeHeight(float value) { Change(sizeHeight, int(value)); }

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    void Change(int& setting, int value);
};

/// The same for the next rotating section.
class MapToolMainMenuSlotSubMenuRotation final : public Component {
public:
    static constexpr int kSmallestSize = 2;

    int size = kSmallestSize;
    bool isClockwise = true;

    Ref<Dropdown> DropdownSizeWidth;
    Ref<Slider> SliderSizeWidth;
    Ref<Toggle> ToggleClockwise;

    void Refresh();

    void OnChangedDirection(bool changed) { isClockwise = changed; }
    void OnChangedDropdownSizeWidth(int index);
    void OnSliderSizeWidth(float value) { OnChangedDropdownSizeWidth(int(value) - kSmallestSize); }

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
};

}  // namespace hm
