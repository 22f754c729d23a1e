/*
 * Finds active widgets by their names and works out where to click them. The search goes depth
 * first from the scene root, and RequireWidget turns a failed one into an exception. ClickPoint
 * checks the middle of a widget against a raycast before it returns it.
 */
#include "autoplay/Widgets.h"

#include <stdexcept>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

// Children are tried from last to first. For "A/B", an A that holds no B does not end the search:
// the whole path is tried again below it, then on its siblings.
GameObject* FindBelow(const GameObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        GameObject& child = parent.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.name == path.substr(0, slash)) {
            if (slash == path.npos) return &child;
            if (GameObject* found = FindBelow(child, path.substr(slash + 1))) return found;
        }
        if (GameObject* found = FindBelow(child, path)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* FindWidget(std::string_view path) { return FindBelow(SceneRoot(), path); }

Vec2 ScreenCenter(GameObject& widget) {
    const RectTransform& rect = RectTransform::Of(widget);
    return LocalToScreen(rect, rect.LocalRect().Center());
}

GameObject& RequireWidget(std::string_view path) {
    GameObject* widget = FindWidget(path);
    if (!widget) throw std::runtime_error("No active widget at " + std::string(path));
    return *widget;
}

Vec2 ClickPoint(GameObject& widget) {
    const Vec2 point = ScreenCenter(widget);
    const GameObject* hit = EventSystem::Current().Raycast(point);
    // A hit on something inside the widget counts as a hit on it.
    if (!hit || !hit->IsWithin(widget)) {
        throw std::runtime_error("A click on " + widget.name + " would hit " + (hit ? hit->name : "nothing"));
    }
    return point;
}

}  // namespace hm
