#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// A rectangle, in its object's space, that rays can hit.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    Vec2 size;
    Vec2 offset{0};

    bool Contains(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The object that a ray into the screen at that world point hits first (the lowest z, then the one switched on last),
/// or null.
GameObject* Raycast(Vec2 worldPoint);

}  // namespace hm
