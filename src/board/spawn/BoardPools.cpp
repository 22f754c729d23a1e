/*
 * Gives access to the three board pools by name and places the objects spawned from them. The
 * placing helpers accept null, so a failed spawn can be passed straight in.
 */
#include "board/spawn/BoardPools.h"

#include "platform/scene/Pool.h"

namespace hm {

Pool& BlocksPool() { return Pools::Get("Blocks"); }
Pool& GameEffectPool() { return Pools::Get("GameEffect"); }
Pool& GamePlayingPool() { return Pools::Get("GamePlaying"); }

GameObject* ShowEffect(GameObject* effect, Vec3 position, float seconds, Pool& pool) {
    if (!effect) return nullptr;
    effect->transform().SetPosition(position);
    // The return is scheduled, not immediate, so the caller may still set up the effect. The pool
    // must be the one it was spawned from.
    pool.Despawn(*effect, seconds);
    return effect;
}

GameObject* PlaceAt(GameObject* object, Vec3 position) {
    if (!object) return nullptr;
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(1);
    return object;
}

GameObject* AttachTo(GameObject* object, GameObject& parent, Vec3 localPosition) {
    if (!object) return nullptr;
    // Parenting comes first because the local values below are relative to the new parent.
    object->SetParent(&parent, false);
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalEulerAngles(Vec3(0));
    object->transform().SetLocalScale(1);
    return object;
}

}  // namespace hm
