#pragma once

#include "board/chips/Chip.h"
#include "board/score/ScoreType.h"

namespace hm {

// Two kinds of chip, in either order.
struct BombPair {
    ChipType a;
    ChipType b;

    constexpr bool CompareTo(ChipType pa, ChipType pb) const { return (a == pa && b == pb) || (a == pb && b == pa); }
    constexpr bool CompareTo(BombPair other) const { return CompareTo(other.a, other.b); }
    constexpr bool operator==(const BombPair& other) const { return CompareTo(other); }
};

// The base of what two swapped pieces turn into. While it plays it is the chip of the cell that the swap led to.
//
// Templates: a root with just the effect's component and no sprites. What is seen are the effects that each kind names.
class BombMixEffect : public Chip {
public:
    // Nothing to prepare: the pair table is constant.
    static void Initialize() {}
    static bool ContainsPair(BombPair pair);
    static bool ContainsPair(ChipType pa, ChipType pb) { return ContainsPair({pa, pb}); }

    // Fires the pair's combination in `slot`, the cell that the dragged piece moved into. Both pieces must be gone.
    static void Mix(BombPair pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection);
    static void Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection) {
        Mix({pa, pb}, slot, slotFrom, targetId, subId, swapDirection);
    }

    void OnSpawned() override;
    // However the effect ends, its cells are resumed and the drop lock that it holds is lifted.
    void OnDespawned() override;
    // The common end: once `destroingLock` is released, returns the effect to the pool.
    Routine DestroyChipFunction() override;
    virtual void StartMixEffect() {}

    bool destroingLock = false;
    int targetId = kNoColor;
    int subId = kNoColor;
    Ref<Slot> lockGravitySlot;  // The cells that the swap paused for this effect.
    Ref<Slot> lockGravitySlotFrom;

protected:
    bool IsEffect() const override { return true; }
    // Called by Mix after the start. The cell that the swap came from refills shortly after.
    virtual void AfterMix(Side direction);

    // Puts the effect on its cell and notes `sx`, `sy` and `onJelly`. False without a cell.
    bool TakeCell();
    // Takes the cell once there is one, and from then on holds the board busy, as one board event.
    Routine Begin();
    // One hit of the attack, in the effect's colour. False for a position off the board.
    bool Strike(int x, int y, Side direction) const;
    // The last hit on the effect's own cell, which reaches its block and its floor.
    void StrikeOwnFloor(ScoreType scoreType) const;
    // Releases the lock and starts the common end.
    void Finish();

    // Stops or frees all falling.
    void LockDrop(bool locked);
    void ResumeCells();

    int sx = 0;
    int sy = 0;
    bool onJelly = false;

private:
    bool holdsDropLock_ = false;
};

}  // namespace hm
