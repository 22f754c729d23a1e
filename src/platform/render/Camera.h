#pragma once

#include <optional>
#include <vector>

#include "platform/render/Layers.h"
#include "platform/scene/Component.h"

namespace hm {

/// An orthographic view, centred on its object and filling the screen. Cameras draw over each other from low depth to
/// high. Viewport points run from (0, 0) at the lower left to (1, 1); screen points are logical pixels from there.
/// The conversions pass z through unchanged.
class Camera final : public Component {
public:
    explicit Camera(float drawDepth = 0, std::uint32_t layers = LayerMask(Layer::Default))
        : depth(drawDepth), cullingMask(layers) {}

    float depth;
    std::uint32_t cullingMask;
    bool isMain = false;

    /// The active camera marked `isMain` that was switched on last, or null.
    static Camera* Main();
    /// The active cameras, in the order in which they were switched on.
    static const std::vector<Camera*>& All();

    /// Half the height that it sees. Until it is set, it follows the screen: one world unit is one logical pixel.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight) { fixedSize_ = halfHeight; }
    /// Follows the screen again, at that many logical pixels to a world unit.
    void SetPixelsPerUnit(float pixels);

    /// What it sees of the world.
    Rect View() const;
    Affine WorldToScreen() const;

    Vec3 WorldToScreenPoint(Vec3 world) const { return {WorldToScreen().Apply(world), world.z}; }
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return {WorldToScreen().Inverse().Apply(screen), 0}; }
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// The point of the other camera's world that is at the same place on screen.
    Vec3 WorldToWorldOf(const Camera& other, Vec3 world) const {
        return other.ViewportToWorldPoint(WorldToViewportPoint(world));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> fixedSize_;
    float pixelsPerUnit_ = 1;
};

/// The 2D settings of the camera on the same object.
class Camera2D final : public Component {
public:
    /// The screen that the scene was laid out for.
    Vec2 targetResolution{640, 960};

    void SetOrthographicPixelsPerMeter(float pixels) { Get<Camera>()->SetPixelsPerUnit(pixels); }
};

}  // namespace hm
