#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Callback.h"

namespace hm {

class Device;
class World;
struct DeviceEvent;

/// The steps of one frame, in order.
enum class FramePhase {
    Input,
    Requests,
    Start,
    Update,
    Routines,
    SecondScheduler,
    Animation,
    LateUpdate,
    Layout,
    Destruction,
    Draw,
    Count
};

/// One launch of the program on a device. Only one exists at a time; making it resets all `PerLaunch` state.
class Application {
public:
    explicit Application(Device& device);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static bool Exists() { return current_ != nullptr; }
    static Application& Current();

    Device& device() const { return device_; }

    /// Adds a step to every frame, after those that the phase already has.
    void On(FramePhase phase, std::function<void()> step);

    /// Runs frames until the application quits.
    void Run();
    /// Runs one frame. While the application is paused, only its clock and the device's events go on.
    void Step();

    /// The components are told, and `Run` returns, when this frame ends.
    void Quit() { quitRequested_ = true; }
    bool HasQuit() const { return hasQuit_; }

    /// The application is paused while any hold lasts: a minimised window is one, an advertisement over it another.
    void HoldPause();
    void ReleasePause();
    bool IsPaused() const { return pauseHolds_ > 0; }
    /// Raised in place of each frame while paused, with the input up to date: for whatever covers the game.
    Event<> pausedStep;

    /// Runs `cleanup` when the application ends, after the scene is gone; the last one added runs first.
    void AtEnd(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

private:
    void Handle(const DeviceEvent& event);
    void RunFrame(double seconds);

    static inline Application* current_ = nullptr;

    Device& device_;
    std::unique_ptr<World> world_;
    std::array<std::deque<std::function<void()>>, std::size_t(FramePhase::Count)> steps_;
    std::vector<std::function<void()>> cleanups_;
    std::vector<DeviceEvent> events_;
    int pauseHolds_ = 0;
    bool suspended_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

/// The running application's one `T`, made on first use and ended with the application.
template <class T>
T& Service() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        Application& application = Application::Current();
        instance = std::make_unique<T>();
        application.AtEnd([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace hm
