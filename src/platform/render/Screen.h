#pragma once

#include "platform/render/Sprite.h"

namespace hm {

/// How the logical screen lies in the window.
struct ScreenLayout {
    /// The screen is never smaller than this. A taller window makes it taller.
    Vec2 minimum{640, 960};
    /// Whether a wider window makes it wider; otherwise the window's sides continue the scenery.
    bool widens = false;
};

/// The logical screen: the space of the pointer and of the cameras, with its origin at the lower left.
namespace Screen {

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }

void SetLayout(const ScreenLayout& layout);

/// The window's size in the device's own pixels.
glm::ivec2 Resolution();
/// Asks for a window of that size, or of that shape when the desktop is too small for it.
void SetResolution(int width, int height);

/// The screen's place in the window, in whole device pixels from the lower left.
Rect Viewport();
/// From device pixels, counted from the window's upper left, to the screen.
Vec2 FromWindow(Vec2 pixel);

}  // namespace Screen
}  // namespace hm
