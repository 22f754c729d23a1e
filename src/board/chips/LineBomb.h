#pragma once

#include "board/chips/SpecialChip.h"

namespace hm {

// A bomb that sweeps its row or its column from the middle outwards.
//
// Effects: "EffHBombMake" or "EffVBombMake" + colour letter for 0.5 s; "EffHBombRemove" or "EffVBombRemove" + letter
// for 1.2 s. The sweep crushes the first cell on each side 0.2 s after the effect starts, then one more every 0.04 s.
class LineBomb : public SpecialChip {
public:
    void ShowCreateEffect() override;
    Routine DestroyChipFunction() override;

protected:
    LineBomb(ChipType type, int color) : SpecialChip(type, color, kLineBomb, IdleAnimationType::ColorHVBomb) {}

private:
    bool IsHorizontal() const { return chipType == ChipType::HBomb; }
    Routine Sweep(BoardPosition origin, bool onJelly);
};

class ColorHBomb : public LineBomb {
public:
    explicit ColorHBomb(int color = 0) : LineBomb(ChipType::HBomb, color) {}
};

class ColorVBomb : public LineBomb {
public:
    explicit ColorVBomb(int color = 0) : LineBomb(ChipType::VBomb, color) {}
};

}  // namespace hm
