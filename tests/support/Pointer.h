#pragma once

#include <string_view>

#include "autoplay/Widgets.h"
#include "platform/input/DeviceEvent.h"

namespace hm {

class GameObject;
class TestApp;

/// Presses and releases over the widget, and runs the frames that takes. Throws when the widget is missing, or the
/// pointer would hit something else.
void Click(TestApp& app, std::string_view path, MouseButton button = MouseButton::Left);
void Click(TestApp& app, GameObject& widget, MouseButton button = MouseButton::Left);
/// Presses, moves in that many frames, and releases.
void Drag(TestApp& app, Vec2 from, Vec2 to, int frames = 5);
/// Clicks a text field, types over its text and presses Return.
void TypeInto(TestApp& app, std::string_view path, std::string_view text);
/// Opens a dropdown, scrolls to an entry and clicks it.
void Choose(TestApp& app, std::string_view path, int index);

}  // namespace hm
