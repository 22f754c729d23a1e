/*
 * Checks the general helpers: number and time texts, timestamps, two routines that run over
 * several frames, and the singleton base. The texts depend on the device's language at the moment
 * of the call, so the test changes it between calls. The routines run on a component and advance
 * only as the app steps through frames.
 */
#include "frame/Utils.h"

#include <gtest/gtest.h>

#include "frame/MonoSingleton.h"
#include "platform/scene/Time.h"
#include "support/TestApp.h"

namespace hm {
namespace {

TEST(Utils, WritesNumbersAndTimes) {
    TestApp app;
    EXPECT_EQ(Utils::GetCurrencyNumberString(0), "0");
    // The value is rounded before it is grouped, so 999.5 gains a separator.
    EXPECT_EQ(Utils::GetCurrencyNumberString(999.5), "1,000");
    EXPECT_EQ(Utils::GetCurrencyNumberString(-123456), "-123,456");
    EXPECT_EQ(Utils::GetCurrencyNumberString(1234567), "1,234,567");
    EXPECT_EQ(Utils::GetTimeFormat(59), "00:59");
    EXPECT_EQ(Utils::GetTimeFormat(3600), "01:00:00");
    // 90061 is 86400 + 3600 + 60 + 1 seconds; the day part appears only once there is a full day.
    EXPECT_EQ(Utils::GetTimeFormat(90061), "1d:01:01:01");
    EXPECT_EQ(Utils::ConvertToTimestamp(DateTime(1970, 1, 1, 0, 0, 10)), 10);
    // The result is a 32-bit number, so a date past its range stops at the largest value and
    // doesn't wrap.
    EXPECT_EQ(Utils::ConvertToTimestamp(DateTime(2100, 1, 1)), INT32_MAX);

    app.device.system.info.language = SystemLanguage::German;
    EXPECT_EQ(Utils::GetCurrencyNumberString(1234567), "1.234.567");
    app.device.system.info.language = SystemLanguage::French;
    EXPECT_EQ(Utils::GetCurrencyNumberString(1234567), "1\u00a0234\u00a0567");
}

TEST(Utils, WaitForStartsCountingAgainAfterOneFailingFrameAndIgnoresTheTimeScale) {
    TestApp app;
    Time::SetScale(0);
    // The condition fails in frame 3 alone. At 0.02 s a frame, 0.09 s needs five frames in a row,
    // because four give only 0.08 s.
    const auto holds = [] { return Time::FrameCount() != 3; };
    const RoutineHandle wait = GameObject::Create().Add<Component>().StartRoutine(Utils::WaitFor(holds, 0.09f));
    ASSERT_TRUE(app.RunUntil([&] { return !wait.IsRunning(); }));
    EXPECT_EQ(Time::FrameCount(), 9);  // frames 4 to 8 hold for 0.1 s
}

TEST(Utils, AFlyerTurnsItsTopAlongItsPath) {
    TestApp app;
    auto& flyer = GameObject::Create().Add<Component>();
    flyer.StartRoutine(Utils::LookAtTarget(flyer.gameObject(), 1));
    // The position changes before each step, so the routine sees a move to the right every frame;
    // an upright object turns by -90 degrees to point its top that way.
    for (int frame = 1; frame <= 3; ++frame, app.Step()) flyer.transform().SetPosition(Vec2(frame, 0));
    EXPECT_NEAR(flyer.transform().Angle(), -90, 1e-3);
}

struct Manager : MonoSingleton<Manager> {};

TEST(MonoSingleton, IsMadeOnceAndTheLastToWakeWins) {
    TestApp app;
    const Ref<Manager> made = Manager::Instance();
    EXPECT_EQ(made, &Manager::Instance());
    const Manager& later = GameObject::Create().Add<Manager>();
    EXPECT_EQ(&Manager::Instance(), &later);
    // The replaced instance is still alive; only the one that Instance returns has changed.
    EXPECT_TRUE(made);
    app.Relaunch();
    EXPECT_EQ(Manager::Existing(), nullptr);
}

}  // namespace
}  // namespace hm
