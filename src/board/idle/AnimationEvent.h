#pragma once

#include <string_view>

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace hm {

class Animator;

// Relays an event of an animation clip to code.
class AnimationEvent : public Component {
public:
    void OnAnimate() { onAnimateEvent(); }

    Action onAnimateEvent;
};

// Lets a clip's event switch its object to another clip.
class ChipAnimationEvent : public Component {
public:
    void PlayAnimation(std::string_view name);

    Ref<Animator> aniComponent;
};

}  // namespace hm
