#pragma once

#include "platform/scene/Geometry.h"

namespace hm {

class GameObject;
class Pool;

Pool& BlocksPool();       // "Blocks"
Pool& GameEffectPool();   // "GameEffect"
Pool& GamePlayingPool();  // "GamePlaying"

// Puts a freshly spawned effect at a world position and returns it to its pool after `seconds`. Passes null through.
GameObject* ShowEffect(GameObject* effect, Vec3 position, float seconds, Pool& pool = GameEffectPool());
// Puts an object at a world position at scale 1. Passes null through.
GameObject* PlaceAt(GameObject* object, Vec3 position);
// Makes an object a child at a local position, unturned and at scale 1. Passes null through.
GameObject* AttachTo(GameObject* object, GameObject& parent, Vec3 localPosition = Vec3(0));

}  // namespace hm
