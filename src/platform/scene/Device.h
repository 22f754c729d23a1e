#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/DateTime.h"
#include "platform/scene/Geometry.h"

namespace hm {

class AdService;
class AudioOutput;
class Network;
class Storage;
class StoreService;
class SystemServices;
struct DeviceEvent;
struct LogEntry;

/// The machine that the game runs on: a desktop window, or a headless stand-in that a test scripts.
class Device {
public:
    virtual ~Device() = default;

    /// Waits until the next frame is due and returns the real seconds since the previous one.
    virtual double WaitForFrame(int targetFrameRate) = 0;
    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<DeviceEvent>& events) = 0;

    /// In the device's own pixels.
    virtual glm::ivec2 WindowSize() const = 0;
    virtual void ResizeWindow(glm::ivec2 size) = 0;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    virtual void WriteLog(const LogEntry& entry) = 0;

    virtual AudioOutput& Loudspeaker() = 0;
    virtual Storage& Store() = 0;
    virtual Network& Net() = 0;
    virtual SystemServices& System() = 0;
    virtual AdService& Ads() = 0;
    virtual StoreService& Purchases() = 0;
};

}  // namespace hm
