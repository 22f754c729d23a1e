#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Linear interpolation; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SquaredLength(v)); }

/// Whether two points coincide to 1e-5 units.
inline bool SamePosition(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-10f; }

/// The point `step` along the way to `target`, or `target` itself when it is nearer than that.
inline Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
    const float distance = Length(target - from);
    return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return Between(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const {
        return Between({std::max(x, o.x), std::max(y, o.y)},
                       {std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)});
    }
    bool operator==(const Rect&) const = default;
};

/// The map (x, y) -> (a x + c y + tx, b x + d y + ty). Doubles, so that a float survives a round trip exactly.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {float(a * p.x + c * p.y + tx), float(b * p.x + d * p.y + ty)}; }
    Vec2 ApplyToVector(Vec2 v) const { return {float(a * v.x + c * v.y), float(b * v.x + d * v.y)}; }
    double Determinant() const { return a * d - b * c; }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A collapsed map has no inverse: it gives the map of everything to the origin.
    Affine Inverse() const {
        const double k = Determinant() == 0 ? 0 : 1 / Determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace hm
