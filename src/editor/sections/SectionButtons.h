#pragma once

#include <array>

#include "level/BoardPosition.h"
#include "level/Vocabulary.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/RectTransform.h"

namespace hm {

class Image;

/// A point of the overlay at which a section can be placed, and the picture of the section that it carries.
class SectionButton : public Component {
public:
    /// The side of a board cell in the overlay's units.
    static constexpr float kCellSize = 50;

    int posX = 0, posY = 0;
    int SizeWidth = 0, SizeHeight = 0;
    Ref<RectTransform> RectTSelectedGroup;

    BoardPosition Position() const { return {posX, posY}; }
    bool IsSelected() const { return RectTSelectedGroup->gameObject().ActiveSelf(); }
    void Deselect() { RectTSelectedGroup->gameObject().SetActive(false); }
    /// Shows the button itself; its section is seen either way.
    void Offer(bool isOffered);
};

/// Stands on the top-left cell of its section.
class MapToolMovingButton final : public SectionButton {
public:
    std::array<Ref<Image>, 4> ImageDirection;  ///< By `MovingDirection`; each is as long as a move of one cell.
    Ref<RectTransform> SelectedBackPanel, RectTDirectionGroup;

    void Select(MovingDirection movingDirection, int sizeWidth, int sizeHeight, int moveCount);
    void OnClickButton();

protected:
    void Awake() override;

private:
    std::array<Vec2, 4> orgDirectionSizeDelta{};
};

/// Stands on the centre of its section: a cell, or the lower left corner of one.
class MapToolRotationButton final : public SectionButton {
public:
    enum class ButtonPositionType { Cell, Grid };

    ButtonPositionType positionType = ButtonPositionType::Cell;
    Ref<Image> ImageRotation;
    std::array<Sprite, 2> SpriteRotation;  ///< Clockwise first.

    bool IsOnGrid() const { return positionType == ButtonPositionType::Grid; }
    void Select(int size, bool isRotationClockwise);
    void OnClickButton();
};

}  // namespace hm
