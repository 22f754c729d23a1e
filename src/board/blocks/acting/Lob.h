#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Routine.h"

namespace hm {

class GameObject;

// Carries an effect of the "GameEffect" pool in a high arc from a block to a target, and then returns it.
// It takes its second also when there is no effect.
Routine Lob(Ref<GameObject> effect, Vec3 block, Vec3 target);

}  // namespace hm
