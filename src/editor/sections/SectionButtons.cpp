/*
 * Draws a section over the board at kCellSize units per cell and reports clicks to the manager.
 * Select stores the size, shows the selected group and fits its picture to the section. A moving
 * button's Awake has to run before its Select, which stretches the arrows from the lengths
 * recorded there.
 */
#include "editor/sections/SectionButtons.h"

#include "editor/MapToolManager.h"
#include "platform/widgets/Image.h"

namespace hm {

void SectionButton::Offer(bool isOffered) { Get<Image>()->SetEnabled(isOffered); }

void MapToolMovingButton::Awake() {
    for (std::size_t i = 0; i < ImageDirection.size(); ++i) {
        orgDirectionSizeDelta[i] = ImageDirection[i]->rectTransform().SizeDelta();
    }
}

void MapToolMovingButton::Select(MovingDirection movingDirection, int sizeWidth, int sizeHeight, int moveCount) {
    SizeWidth = sizeWidth;
    SizeHeight = sizeHeight;
    RectTSelectedGroup->gameObject().SetActive(true);
    SelectedBackPanel->SetSizeDelta(Vec2(sizeWidth, sizeHeight) * kCellSize);

    for (std::size_t i = 0; i < ImageDirection.size(); ++i) {
        ImageDirection[i]->gameObject().SetActive(MovingDirection(i) == movingDirection);
        // Starts from the recorded size, so repeated calls do not add up. A moveCount of 3 adds (3
        // - 1) * 50 = 100 units; 1 leaves the arrow as it was.
        ImageDirection[i]->rectTransform().SetSizeDelta(orgDirectionSizeDelta[i] + Vec2(moveCount - 1, 0) * kCellSize);
    }
    // The arrow starts at the section's front cell, counted from the top-left one with y pointing
    // up. Right with a width of 3 gives x = 2, or 100 units; Down with a height of 2 gives y = -1,
    // or -50.
    const Vec2 leadingCell(movingDirection == MovingDirection::Right ? sizeWidth - 1 : 0,
                           movingDirection == MovingDirection::Down ? 1 - sizeHeight : 0);
    RectTDirectionGroup->transform().SetLocalPosition(leadingCell * kCellSize);
}

void MapToolMovingButton::OnClickButton() { MapToolManager::Instance().OnSelectMovingSlot(*this); }

void MapToolRotationButton::Select(int size, bool isRotationClockwise) {
    SizeWidth = SizeHeight = size;
    RectTSelectedGroup->gameObject().SetActive(true);
    RectTSelectedGroup->SetSizeDelta(Vec2(size) * kCellSize);
    ImageRotation->sprite = SpriteRotation[isRotationClockwise ? 0 : 1];
}

void MapToolRotationButton::OnClickButton() { MapToolManager::Instance().OnSelectRotationSlot(*this); }

}  // namespace hm
