/*
 * Works out an object's place in the world from its local values and its parent's map, on demand.
 * Setters store local values and mark the object and its descendants stale. The next call of
 * World() refreshes the object, asking up through the parents, and caches the result.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace hm {
namespace {

double Radians(float degrees) { return degrees * (std::numbers::pi / 180); }

}  // namespace

// Stores the local position that lands on the given world position. Under an unturned parent at
// (10, 0) with scale 2, world x 14 is 4 away and becomes local x 2.
void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    const Affine outer = parent ? parent->World() : Affine();
    const Affine inverse = outer.Inverse();
    const double dx = position.x - outer.tx, dy = position.y - outer.ty;
    x_ = inverse.a * dx + inverse.c * dy;
    y_ = inverse.b * dx + inverse.d * dy;
    // The parent's worldZ_ is current here because World() was called on it above.
    z_ = position.z - (parent ? parent->worldZ_ : 0);
    Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) {
    x_ = position.x;
    y_ = position.y;
    z_ = position.z;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 angles) {
    angles_ = angles;
    Invalidate();
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * scale_ : scale_; }
Vec3 Transform::EulerAngles() const { return Parent() ? Parent()->EulerAngles() + angles_ : angles_; }

const Transform* Transform::Parent() const { return object_.Parent() ? &object_.Parent()->transform() : nullptr; }

void Transform::Invalidate() {
    if (stale_) return;
    stale_ = true;
    for (const auto& child : object_.Children()) child->transform().Invalidate();
}

void Transform::Refresh() const {
    Affine local{scale_.x, 0, 0, scale_.y, x_, y_};
    if (angles_ != Vec3(0)) {
        const double cos = std::cos(Radians(angles_.z)), sin = std::sin(Radians(angles_.z));
        // Cosines shorten the result along the world's axes: a turn of 60 degrees about y halves
        // the x part of both columns.
        const double width = std::cos(Radians(angles_.y)), height = std::cos(Radians(angles_.x));
        local = {
            cos * scale_.x * width, sin * scale_.x * height, -sin * scale_.y * width, cos * scale_.y * height, x_, y_};
    }
    const Transform* parent = Parent();
    // Asking the parent refreshes it first, so no fresh object stays below a stale one. Invalidate
    // relies on this when it stops at a stale object.
    world_ = parent ? parent->World() * local : local;
    worldZ_ = (parent ? parent->worldZ_ : 0) + z_;
    stale_ = false;
}

}  // namespace hm
