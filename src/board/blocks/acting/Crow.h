#pragma once

#include <string_view>
#include <vector>

#include "board/blocks/StandingBlock.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/Side.h"
#include "level/Vocabulary.h"

namespace hm {

class Chip;

// A bird that changes places with a neighbouring chip at each turn's end. One hit on its own cell chases it off.
//
// Template "Eff_Crow_idle": `ObjHide` is the child that holds its whole body, drawn facing left at scale 0.9, and the
// Animator has the trigger "SetIdle". The body is off while an effect of the "GamePlaying" pool, also drawn facing
// left, plays its part: "Eff_Crow_move" (0.583 s; code moves it), "Eff_Crow_attack" (hit; 0.583 s), "Eff_Crow_remove"
// (flying).
class Crow : public StandingBlock {
public:
    static constexpr std::string_view idleAnimationMethodName = "randomIdleAnimation";

    Crow();

    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) override { PlayStaggeredIdle(prop); }
    void MoveCrow() { StartRoutine(DoMoveCrow()); }
    virtual Routine RemoveCrow();
    virtual Routine DoMoveCrow();

    Side dir = Side::Null;  // The last horizontal direction it took, which it faces.
    Ref<GameObject> ObjHide;

protected:
    // All that tells the two birds apart, other than the magical one's appetite.
    struct Breed {
        IBlockType kind;
        CollectBlockType goal;
        IdleAnimationType idle;
        SpawnStringGamePlayingType hopEffect, hitEffect, flightEffect;
        float bodyScale;
        float takeOffDelay;
    };
    using ChipTest = bool (*)(const Chip&);

    explicit Crow(const Breed& breed);

    // Faces a random neighbouring cell without a block whose chip passes the test; null when there is none.
    Slot* ChooseNeighbour(ChipTest isWanted);
    Routine Hop(ChipTest isWanted);
    void ShowBody(bool shown) const;
    Vec3 Facing(float scale) const;

    const Breed breed_;

private:
    void ShowHop(Vec3 target) const;
    void ChangePlacesWith(Slot& target, Chip& chip);
    void FlyToCounter() const;
};

// A crow that eats a neighbouring special candy when it can, and hops when it cannot.
//
// Template "Eff_MC_idle", as the crow's but at scale 0.8. Effects: "Eff_MC_move", "Eff_MC_attack" (hit),
// "Eff_MC_remove", "Eff_MC_hit" (the bird casting; 1.117 s, at scale 0.8) and "Eff_MC_magic" (on the candy; 0.667 s).
class MagicalCrow : public Crow {
public:
    MagicalCrow();

    void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
    Routine DoMoveCrow() override;
    // The other order: it hops first, and then eats.
    Routine DoMoveNormal();

private:
    Routine Eat(Ref<Slot> target);
};

}  // namespace hm
