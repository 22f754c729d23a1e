/*
 * Plays clicks, drags and typing as device events, and runs the frames in which the application
 * handles them.
 */
#include "support/Pointer.h"

#include "platform/widgets/controls/ScrollRect.h"
#include "support/TestApp.h"

namespace hm {

void Click(TestApp& app, std::string_view path, MouseButton button) { Click(app, RequireWidget(path), button); }

void Click(TestApp& app, GameObject& widget, MouseButton button) {
    app.device.Tap(ClickPoint(widget), button);
    app.Step(2);
}

void Drag(TestApp& app, Vec2 from, Vec2 to, int frames) {
    app.device.PressPointer(from);
    app.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With five frames the stops are at 0.2, 0.4 and so on up to 1, so the last move has
        // reached `to` before the release.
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
    GameObject& item = RequireWidget("DropdownList/Item " + std::to_string(index));
    // An entry scrolled out of view could not be hit, and `Click` would throw.
    item.GetInParent<ScrollRect>()->Reveal(RectTransform::Of(item));
    Click(app, item);
}

}  // namespace hm
