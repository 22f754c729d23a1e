#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace hm {

class Chip;
class Slot;
enum class Side;

// Swaps chips, and plays the other motions that take a chip out of its ordinary fall.
class AnimationAssistant : public Component {
public:
    static inline Ref<AnimationAssistant> main;

    void Awake() override;
    void Start() override;

    // The player's swap of `a` with its neighbour `b`. It is refused, or undone, when it is not a move.
    void SwapTwoItem(Chip* a, Chip* b, Side swapDirection);
    // Exchanges two chips' cells without an animation, a turn or a match test.
    static void SwapTwoItemNow(Chip* a, Chip* b);
    static void ShakeChip(Chip* chip);
    static void TeleportChip(Chip* chip, Slot* target);
    static void Explode(Vec3 center, float radius, float force);

    bool Swaping() const { return swaping_; }

    float swapDuration = 0.14f;  // one way
    bool forceSwap = false;      // keeps a swap that makes no match

private:
    struct Swap;

    bool MaySwap(const Chip* a, const Chip* b) const;
    Routine SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection);
    void BeginSwap(const Swap& swap);
    Routine Travel(Swap* swap, bool back);
    void FireCombination(const Swap& swap);
    void EndSwap();
    static Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target);

    bool swaping_ = false;
};

}  // namespace hm
