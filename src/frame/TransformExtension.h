/*
 * Generates free functions that set or add to a transform's vectors, whole or one axis at a time.
 * The inner macro writes the set and add pair for one axis; the outer one writes the whole-vector
 * pair and uses the inner one for X, Y and Z. Both are undefined after the last use, so that they
 * do not leak into including files.
 */
#pragma once

#include "platform/scene/Transform.h"

/// Per-axis setters and adders for each of a transform's five vectors: `SetPosition`, `SetPositionX`, `AddPosition`,
/// `AddPositionX` and so on.
namespace hm::tarnwick::TransformExtension {

// Changes one member of a copy and sets the whole vector again, so the other two axes are written
// back as they were just read.
#define HM_AXIS_OPERATIONS(Vector, Axis, member)                         \
    inline void Set##Vector##Axis(Transform& transform, float value) {   \
        Vec3 vector = transform.Vector();                                \
        vector.member = value;                                           \
        transform.Set##Vector(vector);                                   \
    }                                                                    \
    inline void Add##Vector##Axis(Transform& transform, float value) {   \
        Set##Vector##Axis(transform, transform.Vector().member + value); \
    }

// Adding is a read followed by a set: AddPositionX with 2 at x = 3 sets x to 5.
#define HM_VECTOR_OPERATIONS(Vector)                                                                                 \
    inline void Set##Vector(Transform& transform, Vec3 value) { transform.Set##Vector(value); }                      \
    inline void Add##Vector(Transform& transform, Vec3 value) { transform.Set##Vector(transform.Vector() + value); } \
    HM_AXIS_OPERATIONS(Vector, X, x)                                                                                 \
    HM_AXIS_OPERATIONS(Vector, Y, y)                                                                                 \
    HM_AXIS_OPERATIONS(Vector, Z, z)

HM_VECTOR_OPERATIONS(Position)
HM_VECTOR_OPERATIONS(LocalPosition)
HM_VECTOR_OPERATIONS(LocalScale)
HM_VECTOR_OPERATIONS(EulerAngles)
HM_VECTOR_OPERATIONS(LocalEulerAngles)

#undef HM_VECTOR_OPERATIONS
#undef HM_AXIS_OPERATIONS

}  // namespace hm::tarnwick::TransformExtension
