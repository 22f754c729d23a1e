#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "board/idle/IdleAnimationType.h"
#include "frame/MonoSingleton.h"

namespace hm {

class AnimationObject;

// Lets the board's goal objects take turns at their idle animations. Each game scene carries one of its own.
class AnimationController : public MonoSingleton<AnimationController> {
public:
    using IdleAnimationType = hm::IdleAnimationType;
    enum class QueueType { Loop, Goal };
    using Queue = std::deque<std::pair<IdleAnimationType, AnimationProperty>>;

    static constexpr std::string_view IdleAnimationName = "SetIdle";
    static constexpr std::string_view IdleStopAnimationName = "StopIdle";
    static constexpr std::string_view NoAnimationName = "NoMotion";
    static constexpr float AnimationTerm = 0.1f;  // Between the objects of one turn.
    static constexpr float hintTime = 2.4f;
    static constexpr float waitingNextAnimationTime = 3;

    void RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count = 1, float pauseTIme = 0,
                         int numOfAniObj = AnimationProperty::kAllObjects);
    // Queues a turn and two pauses for each goal on the display.
    void RegistGoalAnimation();
    // Starts playing the goal queue, round and round.
    void ProcessAnimation();

    Queue& GetQueueByOrder(QueueType type) { return type == QueueType::Goal ? animationQueueGoal : animationQueueLoop; }
    bool IsRegistedLoopAnimation(IdleAnimationType type) const;

    void Awake() override;

    Queue animationQueueGoal;
    Queue animationQueueLoop;  // Never played: these kinds animate by themselves.
    std::vector<IdleAnimationType> listLoopAnimation;

private:
    Routine ProcessAnimationByQueueOrder(QueueType type);
    void PlayAnimation(IdleAnimationType type, AnimationProperty& prop);

    std::vector<AnimationObject*> players_;  // Scratch space of PlayAnimation.
};

}  // namespace hm
