#pragma once

#include <optional>

#include "board/cells/Solution.h"
#include "frame/Side.h"
#include "platform/scene/Component.h"

namespace hm {

class Chip;
class Slot;

// The part of a cell that holds its chip and answers whether that chip is in a match.
class SlotForChip : public Component {
public:
    Chip* GetChip() const { return chip.get(); }
    Slot* operator[](Side side) const;

    // Takes the chip from its former holder without moving it on screen. Does nothing for null.
    void SetChip(Chip* c);
    // The lines of three or more through this cell. Walls do not stop a line; holes and uncrushable cells do.
    std::optional<Solution> MatchAnaliz(bool cpuAI = false) const;

    void Awake() override;

    Ref<Chip> chip;
    Slot* slot = nullptr;  // On the same object.
};

}  // namespace hm
