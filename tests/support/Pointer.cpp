#include "support/Pointer.h"

#include <stdexcept>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "platform/widgets/events/EventSystem.h"
#include "support/TestApp.h"

namespace hm {
namespace {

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

GameObject& Require(std::string_view path) {
    GameObject* widget = FindWidget(path);
    if (!widget) throw std::runtime_error("No active widget at " + std::string(path));
    return *widget;
}

}  // namespace

GameObject* FindWidget(std::string_view path) { return FindBelow(SceneRoot(), path); }

Vec2 ScreenCenter(GameObject& widget) {
    const RectTransform& rect = RectTransform::Of(widget);
    return LocalToScreen(rect, rect.LocalRect().Center());
}

void Click(TestApp& app, std::string_view path, MouseButton button) { Click(app, Require(path), button); }

void Click(TestApp& app, GameObject& widget, MouseButton button) {
    const Vec2 point = ScreenCenter(widget);
    const GameObject* hit = EventSystem::Current().Raycast(point);
    if (!hit || !hit->IsWithin(widget)) {
        throw std::runtime_error("A click on " + widget.name + " would hit " + (hit ? hit->name : "nothing"));
    }
    app.device.Tap(point, button);
    app.Step(2);
}

void Drag(TestApp& app, Vec2 from, Vec2 to, int frames) {
    app.device.PressPointer(from);
    app.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        app.device.MovePointer(Lerp(from, to, float(frame) / float(frames)));
        app.Step();
    }
    app.device.ReleasePointer(to);
    app.Step();
}

void TypeInto(TestApp& app, std::string_view path, std::string_view text) {
    Click(app, path);
    app.device.TapKey(Key::Backspace);
    app.device.Send({.type = DeviceEvent::Type::Text, .text = std::string(text)});
    app.device.TapKey(Key::Return);
    app.Step(5);
}

void Choose(TestApp& app, std::string_view path, int index) {
    Click(app, path);
    GameObject& item = Require("DropdownList/Item " + std::to_string(index));
    item.GetInParent<ScrollRect>()->Reveal(RectTransform::Of(item));
    Click(app, item);
}

}  // namespace hm
