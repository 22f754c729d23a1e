/*
 * Keeps a per-launch list of the enabled colliders, which `Raycast` scans in full for the hit with
 * the lowest z.
 */
#include "platform/input/BoxCollider.h"

#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<std::vector<const BoxCollider*>> colliders;

}  // namespace

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Affine& world = transform().World();
    // The point is taken back into the box's own space, so turned boxes work; a flattened object
    // has no inverse and is never hit.
    return world.Determinant() != 0 && Rect::Around(offset, size).Contains(world.Inverse().Apply(worldPoint));
}

void BoxCollider::OnEnable() { colliders->push_back(this); }
void BoxCollider::OnDisable() { std::erase(*colliders, this); }

GameObject* Raycast(Vec2 worldPoint) {
    const BoxCollider* nearest = nullptr;
    for (const BoxCollider* collider : *colliders) {
        if (!collider->Contains(worldPoint)) continue;
        // `<=` lets the later entry win a tie, which relies on the list keeping its order of
        // enabling.
        if (!nearest || collider->transform().Position().z <= nearest->transform().Position().z) nearest = collider;
    }
    return nearest ? &nearest->gameObject() : nullptr;
}

}  // namespace hm
