/*
 * Turns scripted taps into queued events and moves a virtual clock on by one frame per wait,
 * without sleeping.
 */
#include "platform/headless/HeadlessDevice.h"

namespace hm {

void HeadlessDevice::SetLocalNow(DateTime now) {
    // Kept in UTC: noon at an offset of 2 is stored as 10:00, and `LocalNow` adds the hours back.
    calendarStart_ = now.AddHours(-utcOffsetHours);
    sinceCalendarStart_ = 0;
}

void HeadlessDevice::PressPointer(Vec2 position, MouseButton button) {
    Send({DeviceEvent::Type::PointerDown, position, button});
}

void HeadlessDevice::ReleasePointer(Vec2 position, MouseButton button) {
    Send({DeviceEvent::Type::PointerUp, position, button});
}

void HeadlessDevice::Tap(Vec2 position, MouseButton button) {
    PressPointer(position, button);
    ReleasePointer(position, button);
}

void HeadlessDevice::TapKey(Key key) {
    Send({.type = DeviceEvent::Type::KeyDown, .key = key});
    Send({.type = DeviceEvent::Type::KeyUp, .key = key});
}

double HeadlessDevice::WaitForFrame(int targetFrameRate) {
    // Taking the stall out delays one frame only: at 50 frames per second a stall of 2 gives 2.02
    // seconds, then 0.02.
    const double seconds = 1.0 / targetFrameRate + std::exchange(stall_, 0);
    sinceCalendarStart_ += seconds;
    return seconds;
}

void HeadlessDevice::PollEvents(std::vector<DeviceEvent>& events) {
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
}

}  // namespace hm
