/*
 * Places and removes the board's moving and rotating sections through buttons laid over it. The
 * Init methods must run first: they give the buttons their positions and fill the maps in which
 * the other methods find them. A click changes the section lists of EditedBoard, and
 * RedrawSections then derives the state of the buttons from those lists. While a section menu is
 * open, it also offers the buttons where a section with the menu's settings would fit.
 */
#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "editor/sections/SectionButtons.h"
#include "editor/sections/SectionMenus.h"

namespace hm {
namespace {

// The buttons stand row by row from (first, first), `columns` to a row.
template <class B>
void Register(const GameObject& parent, int first, int columns, std::map<BoardPosition, Ref<B>>& buttons) {
    for (int i = 0; B * button : parent.GetAllInChildren<B>(true)) {
        // The order of the children decides the place: with first 1 and 7 columns, i = 9 gives x 1
        // + 2 = 3 and y 1 + 1 = 2.
        button->posX = first + i % columns;
        button->posY = first + i / columns;
        buttons[button->Position()] = button;
        ++i;
    }
}

// Only the cells that lie on the board count.
template <class Test>
bool AllCellsOf(const CellArea& area, Test test) {
    return std::ranges::all_of(kAllBoardPositions,
                               [&](BoardPosition cell) { return !area.Contains(cell.x, cell.y) || test(cell); });
}

bool MovingSectionFits(const CellArea& area, BoardPosition travel) {
    return AllCellsOf(area, [travel](BoardPosition cell) {
        const auto covers = [cell](const auto& section) { return section.StartArea().Contains(cell.x, cell.y); };
        // Each cell must still be on the board after the travel. On a board 9 wide, a section on x
        // 7 and 8 that travels 1 to the right fails, as 8 lands on 9. Against placed sections,
        // only their start areas are compared.
        return BoardPosition(cell.x + travel.x, cell.y + travel.y).IsOnBoard() &&
               std::ranges::none_of(EditedBoard().listMovingSlot, covers);
    });
}

// An odd square turns around a cell, an even one around a grid point.
bool RotatingSectionFits(const MapToolRotationButton& button, int size) {
    // A throwaway section, so that the square is worked out by the same code as for placed ones.
    const CellArea area = MapDataRotationSlot(button.IsOnGrid(), button.posX, button.posY, size, true).Area();
    // Size 3 needs a cell button and size 2 a grid button. AllCellsOf does not visit cells beyond
    // the board, so the whole square is tested for that separately.
    return button.IsOnGrid() == (size % 2 == 0) && area.IsOnBoard() && AllCellsOf(area, [](BoardPosition cell) {
               const auto covers = [cell](const auto& section) { return section.Area().Contains(cell.x, cell.y); };
               return std::ranges::none_of(EditedBoard().listRotationSlot, covers);
           });
}

// A difference in x decides before one in y, and y grows upwards: from (2, 3) to (2, 5) is Up.
MovingDirection DirectionOf(const MapDataMovingSlot& section) {
    if (section.targetX != section.startX) {
        return section.targetX < section.startX ? MovingDirection::Left : MovingDirection::Right;
    }
    if (section.targetY == section.startY) return MovingDirection::None;
    return section.targetY < section.startY ? MovingDirection::Down : MovingDirection::Up;
}

}  // namespace

void MapToolManager::InitMovingButton() {
    Register(*BoardMovingInfoInCell, 0, BOARD_MAX_COL, dicCellMovingButton);
    HideMovingButton();
}

void MapToolManager::InitRotationButton() {
    // A square of 3 around an edge cell would overhang, so the outermost columns have no button:
    // on a board 9 wide they run from 1 to 7. The grid points between the cells run from 1 to 8.
    Register(*BoardRotationInfoInCell, 1, BOARD_MAX_COL - 2, dicCellRotationButton);
    Register(*BoardRotationInfoInGrid, 1, BOARD_MAX_COL - 1, dicGridRotationButton);
    HideRotationButton();
}

void MapToolManager::HideMovingButton() {
    for (const auto& [cell, button] : dicCellMovingButton) button->Offer(false);
}

void MapToolManager::HideRotationButton() {
    for (const auto* buttons : {&dicCellRotationButton, &dicGridRotationButton}) {
        for (const auto& [centre, button] : *buttons) button->Offer(false);
    }
}

void MapToolManager::ShowEnableMovingButton() {
    const MapToolMainMenuSlotSubMenuMoving& menu = *slotMovingMenu;
    GroupMovingPoint->SetActive(true);
    for (const auto& [cell, button] : dicCellMovingButton) {
        const CellArea area{cell.x, cell.y, menu.sizeWidth, menu.sizeHeight};
        // IsSelected comes first because a placed section covers its own start cells, so the fit
        // test would refuse the very button that removes it.
        button->Offer(button->IsSelected() || MovingSectionFits(area, menu.Travel()));
    }
}

void MapToolManager::ShowEnableRotationButton() {
    GroupRotationPoint->SetActive(true);
    for (const auto* buttons : {&dicCellRotationButton, &dicGridRotationButton}) {
        for (const auto& [centre, button] : *buttons) {
            button->Offer(button->IsSelected() || RotatingSectionFits(*button, slotRotationMenu->size));
        }
    }
}

void MapToolManager::OnSelectMovingSlot(MapToolMovingButton& btn) {
    const MapToolMainMenuSlotSubMenuMoving& menu = *slotMovingMenu;
    if (btn.IsSelected()) {
        EditedBoard().RemoveMovingSlot(btn.posX, btn.posY);
    } else {
        // No fit test is made here; it belongs to ShowEnableMovingButton, which decides the
        // buttons on offer.
        EditedBoard().AddMovingSlot(btn.posX, btn.posY, menu.direction, menu.sizeWidth, menu.sizeHeight,
                                    menu.movingCount);
    }
    RedrawSections();
}

void MapToolManager::OnSelectRotationSlot(MapToolRotationButton& btn) {
    if (btn.IsSelected()) {
        EditedBoard().RemoveRotationSlot(btn.posX, btn.posY);
    } else {
        EditedBoard().AddRotationSlot(btn.IsOnGrid(), btn.posX, btn.posY, slotRotationMenu->size,
                                      slotRotationMenu->isClockwise);
    }
    RedrawSections();
}

void MapToolManager::RedrawSections() {
    // All buttons are cleared first, so that a section gone from the list leaves none selected.
    for (auto* button : GroupMovingPoint->GetAllInChildren<SectionButton>(true)) button->Deselect();
    for (auto* button : GroupRotationPoint->GetAllInChildren<SectionButton>(true)) button->Deselect();

    for (const MapDataMovingSlot& section : EditedBoard().listMovingSlot) {
        const auto button = dicCellMovingButton.find({section.startX, section.startY});
        // For travel along one axis the other difference is 0, so the sum is the number of steps:
        // (2, 3) to (2, 5) gives 0 + 2 = 2. A section that goes nowhere is passed over.
        const int count = std::abs(section.targetX - section.startX) + std::abs(section.targetY - section.startY);
        if (button == dicCellMovingButton.end() || count == 0) continue;
        button->second->Select(DirectionOf(section), section.width, section.height, count);
    }
    for (const MapDataRotationSlot& section : EditedBoard().listRotationSlot) {
        // A cell and a grid point can have the same x and y, so the map must be chosen before the
        // search.
        const auto& buttons = section.isGrid ? dicGridRotationButton : dicCellRotationButton;
        const auto button = buttons.find({section.centerX, section.centerY});
        if (button != buttons.end()) button->second->Select(section.size, section.isClockwork);
    }

    // Comes last, because the offers read which buttons are selected.
    if (slotMovingMenu->IsActiveAndEnabled()) ShowEnableMovingButton();
    if (slotRotationMenu->IsActiveAndEnabled()) ShowEnableRotationButton();
}

}  // namespace hm
