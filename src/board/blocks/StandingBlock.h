#pragma once

#include "board/blocks/BlockInterface.h"

namespace hm {

class SlotGravity;

// What may reach a kind of block.
struct BlockReach {
    bool hammer = false;
    bool lineCross = false;
    bool nearMatch = false;
};

// What the blocks have in common: nothing falls through their cell, and unless they say otherwise they ignore hits.
class StandingBlock : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return reach_.hammer; }
    bool EnableBoosterCandyPack() const override { return reach_.lineCross; }
    bool CanBeCrushedByNearSlot() const override { return reach_.nearMatch; }
    void Initialize() override;
    void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}

    int eventCountBorn = 0;  // The board event in which it was set up or last hit.

protected:
    static constexpr Vec3 kInFront{0, 0, -1};

    StandingBlock(IBlockType kind, BlockReach reach) : reach_(reach) { blockType = kind; }

    // True only for the first hit of a board event, and never in the event that made the block.
    bool TakeHitOfEvent();
    // Frees the cell. The object stays.
    void LeaveCell();
    // Frees the cell and destroys the object, once its last animation has had its time.
    void Remove(float lingerSeconds = 0);
    // The same for a block that may have been the last cover of a buried figure.
    void RemoveAndUncover();
    // Shows the crush effect where the block stands, if it has one.
    void ShowCrushEffect(float seconds = 1) const;
    // Does nothing without an Animator.
    void Trigger(std::string_view trigger) const;
    Vec3 Position() const { return transform().Position(); }

private:
    Routine DestroyAfter(float seconds);

    BlockReach reach_;
};

// A block over a chip, which can be matched but stays where it is.
class ChipHoldingBlock : public StandingBlock {
public:
    void Initialize() override;
    // Stops the chip of its present cell from falling.
    void HoldChip();
    void OnDestroy() override;

    Ref<SlotGravity> gravity;  // The part of its cell that it keeps switched off.

protected:
    using StandingBlock::StandingBlock;
};

}  // namespace hm
