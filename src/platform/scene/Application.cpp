/*
 * Drives the game one frame at a time: each step waits on the device, sorts its events into pause,
 * focus, quit and input, then runs the phases in order or, while paused, raises the paused step
 * instead. The constructor claims the one running slot and puts the world's own work into the
 * phases, so steps added later follow it there. A quit is a request that the end of a step acts
 * on.
 */
#include "platform/scene/Application.h"

#include <stdexcept>

#include "platform/audio/AudioOutput.h"
#include "platform/input/Input.h"
#include "platform/scene/Device.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/PerLaunch.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

// After a stall the game slows down for a frame instead of jumping ahead.
constexpr double kLongestFrameSeconds = 0.1;

}  // namespace

Application::Application(Device& device) : device_(device) {
    if (current_) throw std::logic_error("An application is already running");
    current_ = this;
    ++detail::launchNumber;
    Time::clock_ = Time::kAtLaunch;
    Random::Seed(device.RandomSeed());
    world_ = std::make_unique<World>();

    World& world = *world_;
    On(FramePhase::Start, [&world] { world.RunStarts(); });
    On(FramePhase::Update, [&world] { world.RunUpdates(); });
    On(FramePhase::Routines, [&world] { world.routines.Run(); });
    On(FramePhase::SecondScheduler, [&world] { world.secondScheduler.Run(); });
    On(FramePhase::LateUpdate, [&world] { world.RunLateUpdates(); });
    On(FramePhase::Destruction, [&world] { world.FreeDestroyed(); });
}

Application::~Application() {
    // The world goes while `Current` still answers, so code that runs as the scene is torn down
    // can reach the application. Each cleanup leaves the list before it runs, so one that adds
    // another is followed by it.
    world_.reset();
    while (!cleanups_.empty()) {
        const auto cleanup = std::move(cleanups_.back());
        cleanups_.pop_back();
        cleanup();
    }
    current_ = nullptr;
}

Application& Application::Current() {
    if (!current_) throw std::logic_error("No application is running");
    return *current_;
}

void Application::On(FramePhase phase, std::function<void()> step) {
    steps_[std::size_t(phase)].push_back(std::move(step));
}

void Application::Run() {
    while (!hasQuit_) Step();
}

void Application::Step() {
    const double seconds = device_.WaitForFrame(Time::TargetFrameRate());
    Time::clock_.realtime += seconds;

    events_.clear();
    device_.PollEvents(events_);
    for (const DeviceEvent& event : events_) Handle(event);

    Input::BeginFrame();
    // After a stall of 0.5 s the game moves on by 0.1 s, while `realtime` above has taken the full
    // 0.5 s.
    IsPaused() ? pausedStep() : RunFrame(std::min(seconds, kLongestFrameSeconds));
    // The exchange tells the components once, even if `Step` is called again after the quit.
    if (quitRequested_ && !std::exchange(hasQuit_, true)) world_->NotifyQuit();
}

void Application::RunFrame(double seconds) {
    Time::Clock& clock = Time::clock_;
    clock.unscaledDelta = float(seconds);
    clock.delta = float(seconds * clock.scale);
    clock.unscaledNow += seconds;
    clock.now += seconds * clock.scale;
    ++clock.frame;

    for (const auto& phase : steps_) {
        // A step may add another to the phase being run. The size is read afresh each time, and a
        // deque keeps its elements in place when it grows, so the function now running does not
        // move.
        for (std::size_t i = 0; i < phase.size(); ++i) Guarded(phase[i].target_type(), phase[i]);
    }
}

void Application::Handle(const DeviceEvent& event) {
    using enum DeviceEvent::Type;
    switch (event.type) {
        case Pause:
            // Repeated pause events count as one hold, which a single resume event can release.
            if (!std::exchange(suspended_, true)) HoldPause();
            break;
        case Resume:
            if (std::exchange(suspended_, false)) ReleasePause();
            break;
        case FocusGained:
        case FocusLost: world_->NotifyFocus(event.type == FocusGained); break;
        case Quit: quitRequested_ = true; break;
        default: Input::Queue(event);
    }
}

void Application::HoldPause() {
    if (pauseHolds_++ > 0) return;
    device_.Loudspeaker().SetPaused(true);
    world_->NotifyPause(true);
}

void Application::ReleasePause() {
    // Each release must answer an earlier hold. With two holds the first release goes from 2 to 1
    // and stops here; the second reaches 0 and brings back the sound.
    if (--pauseHolds_ > 0) return;
    device_.Loudspeaker().SetPaused(false);
    world_->NotifyPause(false);
}

}  // namespace hm
