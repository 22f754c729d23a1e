/*
 * Plays a clip by name on an Animator that is looked up at first use; without one, nothing
 * happens.
 */
#include "board/idle/AnimationEvent.h"

#include "platform/animation/Animator.h"

namespace hm {

void ChipAnimationEvent::PlayAnimation(std::string_view name) {
    if (!aniComponent) aniComponent = Get<Animator>();
    if (aniComponent) aniComponent->Play(name);
}

}  // namespace hm
