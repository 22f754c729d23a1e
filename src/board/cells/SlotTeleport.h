#pragma once

#include "level/BoardPosition.h"
#include "platform/scene/Component.h"

namespace hm {

class Slot;

using int2 = BoardPosition;

// The part of an exit cell that sends its resting chip to an entry cell elsewhere on the board.
class SlotTeleport : public Component {
public:
    static constexpr int kIdRowLength = 12;

    explicit SlotTeleport(int id = 0) : targetID(id) {}

    static constexpr int2 ConvertIDtoPosition(int id) { return {(id - 1) % kIdRowLength, (id - 1) / kIdRowLength}; }
    void Initialize();

    void Start() override { Initialize(); }
    void Update() override;

    int targetID;          // y * 12 + x + 1 of the entry cell.
    Slot* slot = nullptr;  // On the same object.
    Ref<Slot> target;
    float delay = 0.15f;  // The least time between two chips.
    double lastTime = -10;
};

}  // namespace hm
