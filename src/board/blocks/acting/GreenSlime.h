#pragma once

#include <string>
#include <vector>

#include "board/blocks/acting/StunnableBlock.h"

namespace hm {

class GreenSlimeChild;

// A slime that spreads over one more chip at each turn's end, unless it was stunned or lost a child.
//
// Template "Obstacle_Slime_body_idle": see StunnableBlock; it breeds in its acting pose for 1.217 s.
class GreenSlimeParent : public StunnableBlock {
public:
    GreenSlimeParent() : StunnableBlock(IBlockType::GreenSlime) {}

    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void Breeding() { StartRoutine(DoBreeding()); }
    Routine DoBreeding();
    // Adds the free chip cells around the slime to `availableSlot`, each once for every piece of slime it touches.
    void FindAvailableSlot(Slot& baseSlot);
    Routine ShowParentBreedingEffect();
    Routine StunnedByCrush();
    Routine CrushByMagicHammer() override;

    bool CanBreeding = true;   // Otherwise it skips its next breeding.
    bool isEffecting = false;  // A stun is setting in.
    std::string IdleAnimationName = "Obstacle_Slime_body_idle";
    std::vector<Ref<GreenSlimeChild>> listSimeChild;
    std::vector<Ref<Slot>> availableSlot;
    std::vector<Ref<Slot>> searchedSlot;

private:
    static constexpr Transition kWake{SpawnStringEffectType::GreenSlimeParentStunEnd, 0.333f};

    Routine GrowTowards(Ref<Slot> target);
    void MakeChild(Slot& cell);
};

// A piece of slime over a chip. One hit on it or beside it removes it.
//
// Template "Obstacle_Slime_idle": drawn over the chips and see-through; its Animator's first state may grow it in.
// Optional: a `CrushPoolObjectTemplate` (1 s), and the trigger "SetLevelDown", which has 0.333 s to shrink it away.
class GreenSlimeChild : public ChipHoldingBlock {
public:
    GreenSlimeChild()
        : ChipHoldingBlock(IBlockType::GreenSlimeChild, {.hammer = true, .lineCross = true, .nearMatch = true}) {}

    // A child is set up only by its parent.
    void Initialize() override {}
    void Initialize(GreenSlimeParent& parent);
    void BlockCrush(int fromCrushId, int subId) override;

    Ref<GreenSlimeParent> parentSlime;

private:
    Routine Pop();
};

}  // namespace hm
