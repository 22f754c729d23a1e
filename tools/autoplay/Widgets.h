#pragma once

#include <string_view>

#include "platform/scene/Geometry.h"

namespace hm {

class GameObject;

/// The last active object at a path of names such as "PopupSetting/Close"; each name is searched at any depth below
/// the one before it. Null when there is none.
GameObject* FindWidget(std::string_view path);
/// Throws when there is none.
GameObject& RequireWidget(std::string_view path);
/// The middle of a widget in logical screen pixels.
Vec2 ScreenCenter(GameObject& widget);
/// The same, but it throws when the pointer would hit something else there.
Vec2 ClickPoint(GameObject& widget);

}  // namespace hm
