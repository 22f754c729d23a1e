#pragma once

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "board/idle/AnimationObject.h"
#include "frame/Side.h"
#include "level/Grid.h"
#include "level/Vocabulary.h"
#include "platform/scene/Geometry.h"

namespace hm {

class MagicalCrow;
class Slot;
class SlotForChip;

enum class SwapDiagonalType { None, Right, Left };

inline constexpr int kNoColor = -1;

// The base of every movable piece. It lives in the "Blocks" pool and moves itself to the cell that holds it.
// It counts in the controller's `gravity` from its spawn to its first landing, and during every later fall.
//
// Templates: the root carries the chip, made with its colour (`root.Add<SimpleChip>(color)`), and optionally an
// Animator with the triggers "setBounce" (landing) and "setClick" (tap) and the flag "isHint". Code moves, turns and
// scales the root and switches the sprites below it off and on, so clips should animate a child.
class Chip : public AnimationObject {
public:
    static constexpr float velocityLimit = 1000;
    static constexpr Vec3 dropScale{1, 1, 1};
    static constexpr Vec3 baseScale{1, 1, 1};
    static constexpr std::string_view idleAnimationName = "Idle";
    // The tint of the teleport's lightning, by colour id.
    static constexpr std::array<Color, 6> colors = {{
        {0.75f, 0.3f, 0.3f, 1},
        {0.3f, 0.75f, 0.3f, 1},
        {0.3f, 0.5f, 0.75f, 1},
        {0.75f, 0.75f, 0.3f, 1},
        {0.75f, 0.3f, 0.75f, 1},
        {0.75f, 0.6f, 0.3f, 1},
    }};

    // The values of `powerId`.
    enum Power { kPlain, kAreaBomb, kRainbow, kLineBomb };

    explicit Chip(ChipType type = ChipType::None, int color = kNoColor, int power = kPlain)
        : chipType(type), id(color), powerId(power) {}

    void OnSpawned() override;
    void OnDespawned() override;
    void Awake() override;
    virtual void ShowCreateEffect();
    void Update() override;
    virtual void OnClick();
    virtual Routine DestroyChipFunction();

    // The cell that holds the chip, or null.
    Slot* GetSlot() const;
    // Whether it stands exactly on the cell that holds it.
    bool IsOnItsCell() const { return parentSlot && SamePosition(Vec3(OffsetFromCell(), 0), Vec3(0)); }
    bool IsMatchable() const;
    int GetPotential() const { return GetPotential(powerId); }
    static constexpr int GetPotential(int i) {
        constexpr std::array kWeights = {1, 7, 12, 5};
        return i >= kPlain && i <= kLineBomb ? kWeights[static_cast<std::size_t>(i)] : 0;
    }

    bool IsMatching() const { return isMatching; }
    // Counts in the controller's `matching`: pair every true with one false.
    void SetMatching(bool value);
    bool IsMuteki() const { return isMuteki; }
    // Makes the chip invulnerable while the board is busy, for `sec` at most.
    void SetMutekiTime(float sec);

    void Swap(Side side);
    void ParentRemove();
    // Counts the chip for a colour goal.
    void CommonCrush(bool enableCollect);
    // Flies into the special that its match makes.
    void CombineBomb(int toX, int toY);
    // Crushes the chip, or hits the block that stands over it instead.
    void DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush);
    void DestroyChip(float delayTime, bool showScoreEffect);
    // Removes the chip at once, without its crush routine.
    void HideChip(bool enableCollect);
    void ReturnToPool();

    // Hints. Each plays while the controller's `eventCount` keeps the given value.
    void Flashing(int eventCount);
    void LookAtMe(int eventCount);
    void CloseToYou(int eventCount, Vec3 dir);

    void SetBoundEffect();
    bool StopBounceEffect();
    void EndOfClickAnimation() { isPlayingClickAnimation = false; }

    // Fall directions may lead in a circle, so a chip does not fall back into a cell that it has left until a later
    // board event has removed a chip. A tap is an event too, but must not set a circle going under the player's finger.
    // Whoever hands the chip on asks first, and notes the step.
    bool MayFallInto(const Slot& target) const;
    void NoteFallInto(const Slot& target);

    ChipType chipType;
    int id;  // The colour, 0 to 5. A chip without one never matches.
    int powerId;
    Ref<SlotForChip> parentSlot;
    bool move = true;     // It is on its way to its cell, and counted in `gravity`.
    bool canMove = true;  // Off while a creation or crush effect plays.
    bool destroing = false;
    bool destroyable = true;
    bool isCombineBomb = false;
    bool isMuteki = false;
    bool isMatching = false;
    bool isBouncePlaying = false;
    bool isPlayingClickAnimation = false;
    bool isCandyMix = false;        // It belongs to the rolling candies, which keep their cell.
    bool isLockOnCrowMove = false;  // A hopping crow has picked it.
    Ref<MagicalCrow> targetAttakMagicCrow;
    int movementID = 0;  // The number of the last swap that moved it.
    SwapDiagonalType swapDirection = SwapDiagonalType::None;

    float velocity = 1;
    float acceleration = 3500;
    Vec3 impulse{0};  // A push; the chip springs back to its cell.
    float mutekiDurationTime = 0;
    float mutekiSetTime = 0;
    Ref<Animator> aniController;

protected:
    void HideSprites();
    void ShowSprites();
    // Shows a freshly spawned effect at the chip for so long. Passes null through.
    GameObject* PlayEffect(GameObject* effect, float seconds);
    // A combination effect keeps its cell when the one below empties, and lands without the squash.
    virtual bool IsEffect() const { return false; }

private:
    // A chip is a child of the cell that holds it.
    Vec2 OffsetFromCell() const { return transform().LocalPosition(); }
    void RunDrop();
    void FallTowardsCell();
    void SpringBack();
    void StartMoving();
    void Land();
    void CountDownMuteki();
    void FireRainbow(int colorId);
    bool IsTrailCurrent() const;
    // The routine ends with this life of the chip.
    void StartOnSecondScheduler(Routine routine);

    Routine EndBounce();
    Routine EndClick();
    Routine WaitCombine();
    Routine DelayedDestroy(float delayTime, bool showScoreEffect);
    Routine WaitForNextEvent(int eventCount);
    Routine FlashingRoutine(int eventCount);
    Routine LookAtMeRoutine(int eventCount);
    Routine CloseToYouRoutine(int eventCount, Vec3 dir);

    // The cells that it has fallen out of. The trail is void once anything but a fall has moved the chip.
    struct FallTrail {
        std::bitset<kBoardCellCount> left;
        int event = -1;
        int removals = 0;
        BoardPosition end;
    } trail_;
    static inline int removals_ = 0;  // Of all chips; only ever compared with an earlier reading.
    std::vector<RoutineHandle> secondSchedulerRoutines_;
    bool locksDropForHint_ = false;
};

}  // namespace hm
