#pragma once

#include "board/chips/Chip.h"

namespace hm {

enum class SimpleChipSubType { None, Chameleon };

// The plain coloured chip, which is also the chameleon and the plus-five-moves chip.
class SimpleChip : public Chip {
public:
    explicit SimpleChip(int color = 0) : Chip(ChipType::SimpleChip, color) {}

    void OnDespawned() override;
    void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
    Routine DestroyChipFunction() override;

    void SetPowerupChameleon();
    // A chameleon's turn: it is replaced by one of another colour.
    virtual void DoDynamic();
    // The hook for an event token on a new chip. No event is running.
    void AttachOCCToken() {}

    bool increaseMoveCount = false;  // Crushing it gives five moves.
    SimpleChipSubType subType = SimpleChipSubType::None;
    float chameleonChangeDelay = 1;
    Ref<GameObject> ObjChameleonIdle;

private:
    Routine ChangeColor();
};

}  // namespace hm
