/*
 * Holds the settings of the next moving or rotating section and keeps the widgets and the overlay
 * in line with them. A handler that changes a size or a distance stores the value and calls
 * Refresh, which rewrites the widgets and has the manager show its buttons; OnDisable hides them
 * again. Refresh uses the WithoutNotify setters so that its writes do not call the handlers back.
 */
#include "editor/sections/SectionMenus.h"

#include "editor/MapToolManager.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

namespace hm {

BoardPosition MapToolMainMenuSlotSubMenuMoving::Travel() const {
    using enum MovingDirection;
    // Each comparison counts as 0 or 1. With a movingCount of 2, Left gives (-2, 0) and Down gives
    // (0, -2).
    return {((direction == Right) - (direction == Left)) * movingCount,
            ((direction == Up) - (direction == Down)) * movingCount};
}

void MapToolMainMenuSlotSubMenuMoving::Refresh() {
    TextMovingCount->text = std::to_string(movingCount);
    SliderMovingCount->SetValueWithoutNotify(float(movingCount));
    SliderSizeWidth->SetValueWithoutNotify(float(sizeWidth));
    SliderSizeHeight->SetValueWithoutNotify(float(sizeHeight));
    // Dropdown entries count from 0 and sizes from 1; the handlers add the 1 back.
    DropdownSizeWidth->SetValueWithoutNotify(sizeWidth - 1);
    DropdownSizeHeight->SetValueWithoutNotify(sizeHeight - 1);
    DropdownTurnCount->SetValueWithoutNotify(turnCount - 1);
    MapToolManager::Instance().ShowEnableMovingButton();
}

void MapToolMainMenuSlotSubMenuMoving::OnChangedDirection(int index) {
    // A call for a toggle that is off keeps the direction as it was.
    if (ToggleDirection.at(std::size_t(index))->IsOn()) direction = MovingDirection(index);
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnDisable() { MapToolManager::Instance().HideMovingButton(); }

void MapToolMainMenuSlotSubMenuMoving::Change(int& setting, int value) {
    setting = value;
    Refresh();
}

void MapToolMainMenuSlotSubMenuRotation::Refresh() {
    SliderSizeWidth->SetValueWithoutNotify(float(size));
    // Entry 0 stands for the smallest size, 2, so a size of 4 is entry 2.
    DropdownSizeWidth->SetValueWithoutNotify(size - kSmallestSize);
    ToggleClockwise->SetIsOnWithoutNotify(isClockwise);
    MapToolManager::Instance().ShowEnableRotationButton();
}

void MapToolMainMenuSlotSubMenuRotation::OnChangedDropdownSizeWidth(int index) {
    size = index + kSmallestSize;
    Refresh();
}

void MapToolMainMenuSlotSubMenuRotation::OnDisable() { MapToolManager::Instance().HideRotationButton(); }

}  // namespace hm
