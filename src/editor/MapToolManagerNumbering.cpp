/*
 * Hands out and takes back the numbers of generators, special generators and number chocolates. A
 * generator's number stands in a GeneratorNumbers list and has a menu entry, so the two are added
 * and removed together. Chocolate numbers live in the board's inOrder grid, where 0 means none.
 * RenumberGenerators rebuilds the generator side from the cells.
 */
#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "editor/menus/GeneratorMenus.h"

namespace hm {
namespace {

Grid<int>& InOrder() { return EditedBoard().inOrder; }

int Enlist(GeneratorNumbers& numbers, GeneratorMenu& menu, BoardPosition cell) {
    const int number = numbers.Add(cell);
    menu.AddGenerator();
    // The entry must exist before it is filled. This call counts from 0, so number 3 goes in as 2.
    menu.RefreshFromMapData(cell.x, cell.y, number - 1);
    return number;
}

}  // namespace

int MapToolManager::AddGeneratorList(const MapToolSlot& slot) {
    return Enlist(listGeneratorSlot, *generatorMenu, slot.boardPosition);
}

int MapToolManager::AddGeneratorSpecialList(const MapToolSlot& slot) {
    return Enlist(listGeneratorSpecialSlot, *generatorSpecialMenu, slot.boardPosition);
}

void MapToolManager::RemoveGeneratorList(int generatorNo) {
    listGeneratorSlot.Remove(generatorNo);
    generatorMenu->RemoveGenerator(generatorNo);
    RefreshGeneratorList();
}

void MapToolManager::RemoveGeneratorSpecialList(int generatorNo) {
    listGeneratorSpecialSlot.Remove(generatorNo);
    generatorSpecialMenu->RemoveGenerator(generatorNo);
    RefreshGeneratorSpecialList();
}

void MapToolManager::RefreshGeneratorList() { generatorMenu->RefreshGenerator(); }
void MapToolManager::RefreshGeneratorSpecialList() { generatorSpecialMenu->RefreshGenerator(); }

void MapToolManager::RenumberGenerators() {
    // Lists and menus are emptied together, as enlisting adds to both. The fresh lists also forget
    // the highlighted number.
    listGeneratorSlot = listGeneratorSpecialSlot = {};
    generatorMenu->Reset();
    generatorSpecialMenu->Reset();
    for (const BoardPosition cell : kAllBoardPositions) {
        const MapToolSlot& slot = SlotAt(cell);
        if (slot.isGenerator()) AddGeneratorList(slot);
        if (slot.isGeneratorSpecial()) AddGeneratorSpecialList(slot);
    }
}

void MapToolManager::Highlight(GeneratorNumbers& numbers, int generatorNo) {
    // Redraws the cell that loses the highlight and the one that gains it. The exchange runs
    // before the loop body, so both are drawn with the new selection.
    for (const int number : {std::exchange(numbers.selectedDropListGeneratorNo, generatorNo), generatorNo}) {
        if (MapToolSlot* slot = SlotAt(numbers.CellOf(number))) slot->Redraw();
    }
}

int MapToolManager::FindMaxInOrder() const {
    int highest = 0;
    for (const BoardPosition cell : kAllBoardPositions) highest = std::max(highest, InOrder()[cell]);
    return highest;
}

int MapToolManager::AddNumberChocolateInOrder(const MapToolSlot& slot) {
    // A cell with a number keeps it; with 3 as the highest, a new one gets 4.
    if (slot.NumberChocolateIndex() == 0) InOrder()[slot.boardPosition] = FindMaxInOrder() + 1;
    return slot.NumberChocolateIndex();
}

void MapToolManager::DeleteNumberChocolateInOrder(const MapToolSlot& slot) {
    RefreshNumberChocolateInOrder(std::exchange(InOrder()[slot.boardPosition], 0));
}

void MapToolManager::RefreshNumberChocolateInOrder(int deletedInOrder) {
    for (const BoardPosition cell : kAllBoardPositions) {
        // Closes the gap: deleting 2 from 1, 2, 3 turns the 3 into 2. A deleted 0 means the cell
        // had no number, and the others must stay.
        if (deletedInOrder > 0 && InOrder()[cell] > deletedInOrder) --InOrder()[cell];
    }
}

}  // namespace hm
