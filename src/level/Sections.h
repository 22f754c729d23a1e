#pragma once

#include <string>
#include <vector>

#include "level/BoardPosition.h"
#include "platform/scene/Ref.h"

namespace hm {

class GameObject;

// A rectangle of cells, given by its top-left cell.
struct CellArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width - 1; }
    constexpr int Bottom() const { return top - height + 1; }
    constexpr bool Contains(int x, int y) const { return x >= left && x <= Right() && y >= Bottom() && y <= top; }
    constexpr bool IsOnBoard() const {
        return BoardPosition(left, top).IsOnBoard() && BoardPosition(Right(), Bottom()).IsOnBoard();
    }
};

// A part of the board that moves at the end of a turn in which one of its cells was crushed.
// Level records do not carry sections: they exist only in a level that the editor holds in memory.
struct MapDataSection {
    bool isTrigger = false;
    std::vector<Ref<GameObject>> listEffects;  // The section's outline, on loan from the "GamePlaying" pool.

    void ClearEffects();
    void TurnStartGamePlay() { isTrigger = false; }
    bool IsTriggerOnGamePlay() const { return isTrigger; }
};

// A rectangle that slides back and forth between two places, each given by its top-left cell.
struct MapDataMovingSlot : MapDataSection {
    int startX;
    int startY;
    int targetX;
    int targetY;
    int width;
    int height;
    bool isMoveReverse = false;  // It stands at the target place.

    MapDataMovingSlot(int sx, int sy, int tx, int ty, int sizeWidth, int sizeHeight)
        : startX(sx), startY(sy), targetX(tx), targetY(ty), width(sizeWidth), height(sizeHeight) {}

    CellArea StartArea() const { return {startX, startY, width, height}; }
    CellArea TargetArea() const { return {targetX, targetY, width, height}; }
    CellArea CurrentArea() const { return isMoveReverse ? TargetArea() : StartArea(); }
    CellArea NextArea() const { return isMoveReverse ? StartArea() : TargetArea(); }

    void InitForGamePlay();
    void CheckTriggerCrushSlot(int slotX, int slotY) { isTrigger |= CurrentArea().Contains(slotX, slotY); }
    void MoveEndGamePlay() { isMoveReverse = !isMoveReverse; }
    std::string GetJsonFormat() const;
};

// A square that turns around its centre: a cell, or with `isGrid` that cell's bottom-left corner.
struct MapDataRotationSlot : MapDataSection {
    int centerX;
    int centerY;
    bool isClockwork;
    bool isGrid;
    int size;

    MapDataRotationSlot(bool onGrid, int cx, int cy, int side, bool clockwise)
        : centerX(cx), centerY(cy), isClockwork(clockwise), isGrid(onGrid), size(side) {}

    CellArea Area() const { return {centerX - size / 2, centerY + size / 2 - (isGrid ? 1 : 0), size, size}; }

    void InitForGamePlay();
    void CheckTriggerCrushSlot(int slotX, int slotY) { isTrigger |= Area().Contains(slotX, slotY); }
    void MoveEndGamePlay() {}  // It always turns the same way, so there is nothing to flip.
    std::string GetJsonFormat() const;
};

}  // namespace hm
