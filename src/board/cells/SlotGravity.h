#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Chip;
class Slot;
class SlotForChip;

// The part of a cell that hands a resting chip on. It changes only who holds the chip; the chip moves itself.
class SlotGravity : public Component {
public:
    // To be called whenever a blocking piece comes, goes or moves.
    static void Reshading();
    void Shading();

    // True when the chip went straight on; a slide answers false.
    bool GravityReaction();
    // Both answer whether the diagonal cell took the chip. It does when nothing else is going to fill it.
    bool SlideLeft(Chip& chip) const;
    bool SlideRight(Chip& chip) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    Slot* slot = nullptr;  // Both on the same object.
    SlotForChip* slotForChip = nullptr;
    bool shadow = false;  // Chips may slide into the cell.
};

}  // namespace hm
