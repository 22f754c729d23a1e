/*
 * Fits the logical screen to the window: sizes and places are worked out afresh on each call from
 * the device's window and the current layout.
 */
#include "platform/render/Screen.h"

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<ScreenLayout> currentLayout;

}  // namespace

Vec2 Screen::Size() {
    const Vec2 window = Resolution(), minimum = currentLayout->minimum;
    // Compares the two shapes without dividing. With a minimum of 640 by 960, a 500 by 1000 window
    // gives 640 by 1280.
    if (window.x * minimum.y <= window.y * minimum.x) return {minimum.x, window.y * minimum.x / window.x};
    return {currentLayout->widens ? window.x * minimum.y / window.y : minimum.x, minimum.y};
}

void Screen::SetLayout(const ScreenLayout& layout) { currentLayout = layout; }

glm::ivec2 Screen::Resolution() { return Application::Current().device().WindowSize(); }
void Screen::SetResolution(int width, int height) { Application::Current().device().ResizeWindow({width, height}); }

Rect Screen::Viewport() {
    const Vec2 window = Resolution(), screen = Size();
    // With that minimum and no widening, a 1280 by 960 window gets 640 pixels, starting at 320.
    const float width = std::max(1.0f, std::round(screen.x * window.y / screen.y));
    return {std::floor((window.x - width) / 2), 0, width, window.y};
}

Vec2 Screen::FromWindow(Vec2 pixel) {
    const Rect viewport = Viewport();
    return Vec2(pixel.x - viewport.x, viewport.height - pixel.y) * Size() / viewport.Size();
}

}  // namespace hm
