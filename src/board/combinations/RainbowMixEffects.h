#pragma once

#include <vector>

#include "board/combinations/BombMixEffect.h"

namespace hm {

class AudioSource;

// A rainbow at work. "EffRainbowUse" shows on its cell from its start to its end, so that effect has to loop.
class RainbowUseEffect : public BombMixEffect {
public:
    void OnDespawned() override;
    // Stops the loop sound.
    void OnDestory();

    Ref<AudioSource> loopSound;

protected:
    // The cells whose chips the rainbow takes, shuffled: those of `targetId`, or of the most common colour for -1.
    std::vector<Ref<SlotForChip>> PickTargets(bool plainOnly) const;
    void ShowUseEffect();
    void StartSounds();
    void FinishRainbow();

private:
    Ref<GameObject> useEffect_;
};

// A rainbow that was crushed, or swapped with a plain chip: one throw a frame at every chip of a colour.
// "EffRainbowThrow" is moved to each chip in 0.6 to 1.3 s, while code scales its children.
class RainbowChipMixEffect : public RainbowUseEffect {
public:
    void StartMixEffect() override;
    void StartMixEffectWithoutRainbowEffect();

private:
    Routine MixEffect(bool showUseEffect);
    void ThrowAt(const Slot& cell);
};

// A rainbow and a special: every plain chip of the special's colour becomes one, and then they all fire.
//
// "RainbowSimpleMixEffect" is made with Powerup::SimpleBomb, "RainbowHBombMixEffect" with ColorHBomb and
// "RainbowVBombMixEffect" with ColorVBomb.
class RainbowBombMixEffect : public RainbowUseEffect {
public:
    explicit RainbowBombMixEffect(Powerup bomb = Powerup::SimpleBomb) : targetBomb(bomb) {}

    void StartMixEffect() override;

    Powerup targetBomb;

private:
    Routine MixEffect();
    bool IsLineKind() const { return targetBomb == Powerup::ColorHBomb || targetBomb == Powerup::ColorVBomb; }
    std::vector<Ref<SlotForChip>> FindWaitingBombs() const;
    void Convert(const Slot& cell) const;
    bool Fire(SlotForChip* holder) const;
};

// Two rainbows: rings over the whole board. Shows "EffRainbowRainbowMixMake" 21 above its cell for 3.45 s, and after
// 2.5 s "EffRainbowRainbowMixRemove" for 1.9 s; the rings start 0.12 s later and grow by a cell every 0.1 s.
class RainbowRainbowMixEffect : public BombMixEffect {
public:
    void StartMixEffect() override;
    // The rings at once, and one more hit on the centre.
    void StartMixEffectRoundCrush();
    // The rings at once, as a booster: every block that it meets takes one hit more.
    void BoosterKingCandyEffect();

private:
    enum class Variant { Swap, RoundCrush, Booster };

    Routine MixEffect(Variant variant);
    bool StrikeRing(int radius, Variant variant) const;
    void StrikeCell(Slot& cell, Variant variant) const;
    static bool ProcessWorkingBlock(const Slot& cell);
};

}  // namespace hm
