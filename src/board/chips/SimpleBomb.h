#pragma once

#include "board/chips/SpecialChip.h"

namespace hm {

// The area bomb. It crushes the diamond of radius 2 around it, one frame after it is hit.
//
// Effects: "EffBombMake" + colour letter for 0.5 s; "EffBombRemove" + letter for 1 s, from the moment of the crushes.
class SimpleBomb : public SpecialChip {
public:
    explicit SimpleBomb(int color = 0)
        : SpecialChip(ChipType::SimpleBomb, color, kAreaBomb, IdleAnimationType::SimpleBomb) {}

    // The direction in which a blast reaches the cell at that offset; on a diagonal, either of the two at random.
    static Side FindRollingDirection(int x, int y);

    void ShowCreateEffect() override;
    Routine DestroyChipFunction() override;
    void SlotCrush(int x, int y, int offsetX, int offsetY);

    bool isPaintJelly = false;      // Jelly is spreading along the present arm of the blast.
    bool isPaintJellyRoot = false;  // The bomb went off on jelly.

private:
    void Explode(int sx, int sy);
};

}  // namespace hm
