#pragma once

#include "board/combinations/BombMixEffect.h"

namespace hm {

// Two area bombs: the 5 x 5 square, at once. Shows "EffBombBombMix" for 1.2 s.
class SimpleSimpleMixEffect : public BombMixEffect {
public:
    void StartMixEffect() override;

private:
    Routine MixEffect();
};

// Two line bombs: a row and a column. Shows "EffHVBombMix" for 1.5 s; the sweeps start after 0.15 s, 0.04 s a cell.
class HVBombMixEffect : public BombMixEffect {
public:
    void StartMixEffect() override;

    bool isCompleteHLine = false;
    bool isCompleteVLine = false;

private:
    Routine MixEffect();
    Routine RemoveHLine() { return RemoveLine(Side::Left, &isCompleteHLine); }
    Routine RemoveVLine() { return RemoveLine(Side::Top, &isCompleteVLine); }
    Routine RemoveLine(Side first, bool* isComplete);
};

// A line bomb and an area bomb: three lines side by side. Shows "EffHBombBombMix" or "EffVBombBombMix" for 1.6 s; the
// sweeps start at the middle after 0.3 s, 0.05 s a cell.
class WideLineMixEffect : public BombMixEffect {
public:
    void StartMixEffect() override;

protected:
    explicit WideLineMixEffect(bool horizontal) : horizontal_(horizontal) {}

private:
    Routine MixEffect();
    void StrikeAtDistance(int distance) const;

    bool horizontal_;
};

class SimpleHBombMixEffect : public WideLineMixEffect {
public:
    SimpleHBombMixEffect() : WideLineMixEffect(true) {}
};

class SimpleVBombMixEffect : public WideLineMixEffect {
public:
    SimpleVBombMixEffect() : WideLineMixEffect(false) {}
};

}  // namespace hm
