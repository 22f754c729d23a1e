#pragma once

#include "board/blocks/StandingBlock.h"

namespace hm {

// A box that the player drags away. It lives in the "Blocks" pool; no level places one.
class FruitsBox : public StandingBlock {
public:
    FruitsBox() : StandingBlock(IBlockType::FruitsBox, {}) {}

    void Initialize() override;
    void RemoveBlock();
};

// Marks a box or a chip as something that the box drag may start from or pass over.
class FruitsBoxDragEnable : public Component {
public:
    enum class PutType { None, FruitsBox, Chip };

    void Awake() override;
    void SetParentSlot();

    PutType putType = PutType::None;
    Ref<Slot> parentSlot;
};

}  // namespace hm
