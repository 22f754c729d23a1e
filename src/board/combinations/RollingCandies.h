#pragma once

#include <vector>

#include "board/combinations/BombMixEffect.h"
#include "board/spawn/SpawnStringBlock.h"

namespace hm {

class AudioSource;
enum class SFXIndex;

// A candy that rolls across the board and crushes what it passes. It counts in the controller's `rolling` meanwhile.
// The family ships without templates; SpawnStringBlock::Supply brings it into play.
class RollingCandyEffect : public BombMixEffect {
public:
    static constexpr float slotDropLockTime = 0.3f;  // How long a crossed cell stays paused.

    // Spawns one of the family as the cell's chip and sets it rolling. Null without a template.
    static RollingCandyEffect* Launch(SpawnStringBlockType type, Slot& cell, Side direction);

    void Rolling(Side direction);
    void OnDespawned() override;

    float RollingMoveDelay = 0.1f;  // Seconds per cell.

protected:
    void AfterMix(Side direction) override;
    virtual Routine Roll(Side direction) = 0;

    void SetOff(SpawnStringBlockType picture, SFXIndex loop, Side direction);
    Routine MoveTo(BoardPosition position);
    // Pauses and crushes the cell. Rolling upwards it stays paused to the end, or chips would fall onto the candy.
    void Trample(Slot& cell, Side direction);

    Ref<GameObject> objRollingCandy;

private:
    std::vector<Ref<Slot>> listTrampledSlotGravity;
    Ref<AudioSource> rollingSound;
    bool isCounted_ = false;
};

// One small candy. It stops at the board's edge, at a hole and in a pocket, and turns large on meeting another candy.
class SmallCandyMixEffect : public RollingCandyEffect {
protected:
    // Shows how the candy is made, and answers the seconds until it sets off.
    virtual float CreateMix() { return 0; }
    virtual void AfterRollingObjectCreate() {}
    virtual void RemoveEffect();
    virtual void EndRolling() { Finish(); }

    Ref<Slot> lastPositionSlot;

private:
    Routine Roll(Side direction) override;
    // Whether the cell's candy or pocket takes the rolling candy in.
    static bool IsSwallowedBy(Slot& cell, Side direction);
};

// A small candy that carries a special, and lets it off where it stops.
class SmallCandyAfterMixEffect : public SmallCandyMixEffect {
public:
    void OnDespawned() override;

protected:
    virtual GameObject* GetAfterChipEffect() const = 0;
    virtual void AfterEffect();
    void EndRolling() override;
    void AddToPicture(GameObject* effect);

private:
    Ref<GameObject> objMixAddEffect;
};

class SmallCandyHVBombMixEffect : public SmallCandyAfterMixEffect {
protected:
    float CreateMix() override;
    void AfterRollingObjectCreate() override;
    GameObject* GetAfterChipEffect() const override;
};

class SmallCandySimpleBombMixEffect : public SmallCandyAfterMixEffect {
protected:
    float CreateMix() override;
    void AfterRollingObjectCreate() override;
    GameObject* GetAfterChipEffect() const override;
};

class SmallCandyRainbowBombMixEffect : public SmallCandyAfterMixEffect {
protected:
    GameObject* GetAfterChipEffect() const override;
};

// Two candies: one large one that clears a band of three lanes up to the board's edge.
class LargeCandyMixEffect : public RollingCandyEffect {
private:
    Routine Roll(Side direction) override;
    void TrampleBand(BoardPosition middle, Side direction);
};

}  // namespace hm
