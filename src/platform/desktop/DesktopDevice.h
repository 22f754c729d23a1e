#pragma once

#include <string>

#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopStorage.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/net/CurlNetwork.h"
#include "platform/scene/Device.h"

namespace hm {

struct DesktopOptions {
    std::string title;
    glm::ivec2 windowSize{640, 960};
    /// Each of these may be empty, for the usual one.
    std::string dataFolder, settingsFile, languageCode;
};

/// A desktop that answers as a phone does: the mouse is the finger, Escape the back key, a minimised window a paused
/// app.
class DesktopDevice final : public Device {
public:
    /// Throws, with one clear line, when the game cannot run here.
    explicit DesktopDevice(const DesktopOptions& options);

    /// Shows the frame that has just ended before it waits, so the window stays whole while the game is paused.
    double WaitForFrame(int targetFrameRate) override;
    void PollEvents(std::vector<DeviceEvent>& events) override { window_.PollEvents(events); }

    glm::ivec2 WindowSize() const override { return window_.Size(); }
    void ResizeWindow(glm::ivec2 size) override { window_.Resize(size); }

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    std::uint64_t RandomSeed() const override;
    void WriteLog(const LogEntry& entry) override;

    AudioOutput& Loudspeaker() override { return audio_; }
    Storage& Store() override { return storage_; }
    Network& Net() override { return network_; }
    SystemServices& System() override { return system_; }
    AdService& Ads() override { return ads_; }
    StoreService& Purchases() override { return store_; }

private:
    DesktopStorage storage_;
    DesktopSystem system_;
    CurlNetwork network_;
    Window window_;
    DesktopAudio audio_;
    DesktopAds ads_;
    DesktopStore store_;
    FramePacer pacer_;
};

}  // namespace hm
