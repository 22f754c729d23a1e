/*
 * Launches the application on the headless device, runs its frames for a count, a time or a
 * condition, and turns leftover errors in the device's log into test failures.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include "platform/scene/Time.h"

namespace hm {

TestApp::TestApp(const std::function<void(HeadlessDevice&)>& prepare) {
    if (prepare) prepare(device);
    application_.emplace(device);
}

TestApp::~TestApp() {
    // Ended before the log is read, so that what it logs while shutting down counts too.
    application_.reset();
    for (const LogEntry& entry : device.log) {
        if (entry.type == LogType::Exception || entry.message.starts_with("Missing ")) {
            ADD_FAILURE() << Log::Format(entry);
        }
    }
}

void TestApp::Relaunch() {
    application_.reset();
    application_.emplace(device);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) application_->Step();
}

void TestApp::Run(double seconds) {
    // The microsecond absorbs rounding: sixty frames of 1/60 s may add up to just under one
    // second, which would otherwise cost a further frame.
    const double end = Time::RealtimeSinceStartup() + seconds - 1e-6;
    while (Time::RealtimeSinceStartup() < end) Step();
}

bool TestApp::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Time::RealtimeSinceStartup() + seconds;
    while (!done()) {
        if (Time::RealtimeSinceStartup() >= end) return false;
        Step();
    }
    return true;
}

int TestApp::TakeLog(std::string_view text) {
    const auto matches = [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; };
    return int(std::erase_if(device.log, matches));
}

}  // namespace hm
