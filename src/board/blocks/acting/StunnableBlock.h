#pragma once

#include <array>

#include "board/blocks/StandingBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/BoosterType.h"

namespace hm {

// A creature that is never removed: a hit on its cell stuns it, and the hammer puts it out for good.
//
// Templates: `poses` are four children of the root, of which the code keeps exactly one switched on. Each may have an
// Animator of its own, which starts over whenever the pose is taken.
class StunnableBlock : public StandingBlock {
public:
    enum Pose { kIdle, kActing, kStunned, kDead, kPoseCount };

    bool EnableBoosterHammer() const override { return !isCrushed; }
    void Initialize() override;
    void CrushByBooster(BoosterType type);
    virtual Routine CrushByMagicHammer() = 0;
    Pose CurrentPose() const { return pose_; }

    bool isCrushed = false;
    std::array<Ref<GameObject>, kPoseCount> poses;

protected:
    // An effect that accompanies a change of pose, and how long the change takes.
    struct Transition {
        SpawnStringEffectType effect;
        float seconds;
    };

    explicit StunnableBlock(IBlockType kind) : StandingBlock(kind, {}) {}

    // The hammer's own hit on the cell must not stun what it is about to put out.
    bool IgnoresHits() const;
    // `loopEffect` stays on the block for as long as the pose does.
    Routine ChangePose(Pose pose, Transition transition, SpawnStringEffectType loopEffect = SpawnStringEffectType::Max);
    void SetPose(Pose pose);

    Vec3 effectPosOffset{0};

private:
    Pose pose_ = kIdle;
    Ref<GameObject> objCrushedEffect;  // The present pose's loop effect.
};

}  // namespace hm
