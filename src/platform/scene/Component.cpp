/*
 * Turns changes of activity into hooks: a component runs while its object is active, it is enabled
 * and it is not destroyed, and a hook is called when that result flips.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace hm {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !object_->ActiveInHierarchy()) return {};
    return World::Current().routines.Start(*this, std::move(routine));
}

void Component::FollowActivity() {
    if (object_->ActiveInHierarchy() && !std::exchange(awoken_, true)) Call(&Component::Awake);

    const bool running = object_->ActiveInHierarchy() && enabled_ && !destroyed_;
    // The new state is stored before the hook is called, so a hook that calls `SetEnabled`
    // compares against the current state.
    if (std::exchange(running_, running) == running) return;
    if (running && !started_) World::Current().QueueStart(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed_, true) || !awoken_) return;
    // With `destroyed_` set this can only switch the component off, so `OnDisable` comes before
    // `OnDestroy`.
    FollowActivity();
    Call(&Component::OnDestroy);
}

}  // namespace hm
