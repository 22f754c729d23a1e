#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessNetwork.h"
#include "platform/headless/HeadlessStorage.h"
#include "platform/headless/HeadlessStore.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/input/DeviceEvent.h"
#include "platform/scene/Device.h"
#include "platform/scene/Log.h"

namespace hm {

/// A device without window, sound card or network: every frame takes exactly its due time on a virtual clock, input is
/// scripted, and what the game does is recorded. It outlives an application, so a test can launch twice on it.
class HeadlessDevice : public Device {
public:
    std::uint64_t seed = 1;
    double utcOffsetHours = 0;
    glm::ivec2 windowSize{640, 960};
    std::vector<LogEntry> log;
    HeadlessAudio audio;
    HeadlessAds ads;
    HeadlessStore store;
    HeadlessStorage storage;
    HeadlessNetwork network;
    HeadlessSystem system;

    /// Sets the calendar; the frame clock does not notice.
    void SetLocalNow(DateTime now);
    /// Makes the next frame come that much late.
    void Stall(double seconds) { stall_ += seconds; }

    /// Delivers the event at the start of the next frame.
    void Send(DeviceEvent event) { events_.push_back(std::move(event)); }
    void MovePointer(Vec2 position) { Send({DeviceEvent::Type::PointerMove, position}); }
    void PressPointer(Vec2 position, MouseButton button = MouseButton::Left);
    void ReleasePointer(Vec2 position, MouseButton button = MouseButton::Left);
    /// A press and a release, which take two frames.
    void Tap(Vec2 position, MouseButton button = MouseButton::Left);
    void TapKey(Key key);

    double WaitForFrame(int targetFrameRate) override;
    void PollEvents(std::vector<DeviceEvent>& events) override;
    glm::ivec2 WindowSize() const override { return windowSize; }
    void ResizeWindow(glm::ivec2 size) override { windowSize = size; }
    DateTime UtcNow() const override { return calendarStart_.AddSeconds(sinceCalendarStart_); }
    DateTime LocalNow() const override { return UtcNow().AddHours(utcOffsetHours); }
    std::uint64_t RandomSeed() const override { return seed; }
    void WriteLog(const LogEntry& entry) override { log.push_back(entry); }
    AudioOutput& Loudspeaker() override { return audio; }
    AdService& Ads() override { return ads; }
    StoreService& Purchases() override { return store; }
    Storage& Store() override { return storage; }
    Network& Net() override { return network; }
    SystemServices& System() override { return system; }

private:
    DateTime calendarStart_{2026, 3, 10, 12};
    double sinceCalendarStart_ = 0;
    double stall_ = 0;
    std::vector<DeviceEvent> events_;
};

}  // namespace hm
