/*
 * Keeps the list of enabled cameras and converts between world, screen and viewport.
 * `WorldToScreen` is the basis from which the view and the point conversions are derived, so they
 * all agree on one scale. A fixed half height decides that scale while it is set, otherwise the
 * pixels per unit do.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<std::vector<Camera*>> cameras;

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(cameras->rbegin(), cameras->rend(), &Camera::isMain);
    return found == cameras->rend() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All() { return *cameras; }

float Camera::OrthographicSize() const { return fixedSize_.value_or(Screen::Height() / 2 / pixelsPerUnit_); }

void Camera::SetPixelsPerUnit(float pixels) {
    fixedSize_.reset();
    pixelsPerUnit_ = pixels;
}

Rect Camera::View() const { return Rect::Around(transform().Position(), Screen::Size() / float(WorldToScreen().a)); }

Affine Camera::WorldToScreen() const {
    const Vec2 middle = Screen::Size() / 2.0f;
    // On a screen 960 high, a fixed size of 5 gives 480 / 5 = 96 pixels to a unit.
    const double scale = fixedSize_ ? middle.y / *fixedSize_ : pixelsPerUnit_;
    const Affine& place = transform().World();
    // The offset puts the object's own position at the middle of the screen.
    return {scale, 0, 0, scale, middle.x - place.tx * scale, middle.y - place.ty * scale};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return {WorldToScreen().Apply(world) / Screen::Size(), world.z}; }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return {Vec2(ScreenToWorldPoint(Vec2(viewport) * Screen::Size())), viewport.z};
}

void Camera::OnEnable() { cameras->push_back(this); }
void Camera::OnDisable() { std::erase(*cameras, this); }

}  // namespace hm
