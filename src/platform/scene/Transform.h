#pragma once

#include "platform/scene/Geometry.h"

namespace hm {

class GameObject;

/// An object's place, turn and size, relative to its parent. The world is flat: z only adds up, and a turn about x or
/// y foreshortens. Angles are degrees, anticlockwise. A world position that is set reads back exactly.
class Transform {
public:
    explicit Transform(GameObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return object_; }

    Vec3 Position() const {
        const Affine& world = World();
        return {float(world.tx), float(world.ty), float(worldZ_)};
    }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

    Vec3 LocalPosition() const { return {float(x_), float(y_), float(z_)}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, float(z_))); }

    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;

    Vec3 LocalEulerAngles() const { return angles_; }
    void SetLocalEulerAngles(Vec3 angles);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 angles) { SetLocalEulerAngles(angles_ + angles - EulerAngles()); }

    /// The turn about z.
    float LocalAngle() const { return angles_.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({angles_.x, angles_.y, degrees}); }
    float Angle() const { return EulerAngles().z; }
    void SetAngle(float degrees) { SetLocalAngle(angles_.z + degrees - Angle()); }
    void Rotate(float degrees) { SetLocalAngle(angles_.z + degrees); }

    /// The map from this object's space to the world.
    const Affine& World() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const { return {World().Apply(local), Position().z + local.z}; }
    Vec3 InverseTransformPoint(Vec3 world) const { return {World().Inverse().Apply(world), world.z - Position().z}; }

private:
    friend class GameObject;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    GameObject& object_;
    double x_ = 0, y_ = 0, z_ = 0;
    Vec3 scale_{1};
    Vec3 angles_{0};
    mutable Affine world_;
    mutable double worldZ_ = 0;
    mutable bool stale_ = true;  // when set, it is set on all descendants too
};

}  // namespace hm
