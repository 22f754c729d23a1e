/*
 * Gives the game its window, frame pacing, clocks, random seed and log on a desktop. WaitForFrame
 * first shows the finished frame and then sleeps at a rate that depends on the window's state.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

// Often enough to notice the window's return at once.
constexpr int kMinimisedFrameRate = 8;
// The frames before the first picture only load.
constexpr int kLoadingFrameRate = 1000;

}  // namespace

DesktopDevice::DesktopDevice(const DesktopOptions& options)
    : storage_(options.dataFolder, options.settingsFile),
      system_(options.languageCode),
      window_(options.title, options.windowSize) {}

double DesktopDevice::WaitForFrame(int targetFrameRate) {
    // Before the first frame there is nothing to show.
    if (Time::FrameCount() > 0) window_.ShowScene();
    if (window_.IsMinimised()) return pacer_.Wait(kMinimisedFrameRate);
    return pacer_.Wait(window_.IsBlank() ? kLoadingFrameRate : targetFrameRate);
}

DateTime DesktopDevice::UtcNow() const {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

DateTime DesktopDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Shifts UTC by the zone's offset at this moment, daylight saving included: two hours east
    // adds 7200 seconds.
    return UtcNow().AddSeconds(double(local.tm_gmtoff));
}

std::uint64_t DesktopDevice::RandomSeed() const {
    std::random_device entropy;
    // Each draw gives 32 bits, so two fill the seed.
    return std::uint64_t(entropy()) << 32 | entropy();
}

void DesktopDevice::WriteLog(const LogEntry& entry) { std::fprintf(stderr, "%s\n", Log::Format(entry).c_str()); }

}  // namespace hm
