#pragma once

#include "platform/scene/Routine.h"
#include "play/boosters/Booster.h"

namespace hm {

class Slot;
enum class SFXIndex;

// A booster that the player aims at a cell during a level. It costs no move.
class AimedBooster : public Booster {
public:
    void Start() override {}
    void ForceStart() override;
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override;

    // Whether a tap on the cell is taken; another cell gets the miss mark.
    virtual bool Accepts(Slot& target) const = 0;

protected:
    struct Traits {
        BoosterType type;
        std::string_view guideKey;
        SFXIndex pressSound;
        std::string_view hitEffect;
        float hitEffectSeconds;
    };

    static constexpr float kWindUpSeconds = 0.5f;  // from the tap to the hit

    explicit AimedBooster(const Traits& traits);

    // The whole use, from the first frame of the aim to the end of the turn.
    Routine UseCandyPack();
    virtual Routine Use() { return UseCandyPack(); }
    // Runs while the level is held; the booster is spent afterwards.
    virtual Routine Strike(Ref<Slot> target) = 0;

    void ShowAim(bool shown);
    static void CrushCell(const Slot& cell);
    // What the line cross and the rainbow do between the tap and the hit.
    Routine WindUp();

private:
    Routine Aim(Ref<Slot>* target);
    Slot* TakeTap();

    Traits traits_;
    int aimNumber_ = 0;
};

// Crushes one cell.
class BoosterMagicHammer : public AimedBooster {
public:
    // True from the start of an aim to its end: the obstacles that a hammer kills are not merely stunned by it.
    static inline bool isMagicHammerUsing = false;

    BoosterMagicHammer();
    void OnDestroy() override { isMagicHammerUsing = false; }
    static bool CheckCanCrush(Slot& cell);
    bool Accepts(Slot& target) const override { return CheckCanCrush(target); }

private:
    Routine Use() override { return UseMagicHammer(); }
    Routine UseMagicHammer();
    Routine Strike(Ref<Slot> target) override;
    void ProcessWorkingBlock(Slot& cell) const;
};

// Clears the row and the column of a cell.
class BoosterHVBomb : public AimedBooster {
public:
    BoosterHVBomb();
    static bool CheckCanCrush(Slot& cell);
    bool Accepts(Slot&) const override { return true; }

private:
    Routine Strike(Ref<Slot> target) override;
};

// Fires a rainbow candy from a cell.
class BoosterRainbow : public AimedBooster {
public:
    BoosterRainbow();
    static bool CheckCanCrush(Slot& cell);
    bool Accepts(Slot& target) const override;

private:
    Routine Strike(Ref<Slot> target) override;
};

}  // namespace hm
