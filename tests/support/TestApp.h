#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Application.h"

namespace hm {

/// An application with an empty scene on the headless device. The test fails if, by its end, the log holds an
/// exception or a line about missing content that it did not take with `TakeLog`.
class TestApp {
public:
    /// `prepare` sets the device up before the launch.
    explicit TestApp(const std::function<void(HeadlessDevice&)>& prepare = {});
    ~TestApp();

    HeadlessDevice device;

    Application& application() { return *application_; }

    /// Ends the application without warning, as a crash would, and starts another on the same device.
    void Relaunch();

    void Step(int frames = 1);
    /// Runs frames for that many unscaled seconds.
    void Run(double seconds);
    /// Runs frames until `done` holds; false when it did not in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 60);

    /// Removes the log entries that contain the text, and says how many there were.
    int TakeLog(std::string_view text);

private:
    std::optional<Application> application_;
};

}  // namespace hm
