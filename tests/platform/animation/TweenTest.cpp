/*
 * Checks tweens, sequences and tweener components by stepping the app and reading the box's
 * transform. Slide gives a linear move, so the expected positions follow directly from the number
 * of frames at 0.02 s each. Other tests cover what ends a tween early, and which tweens still run
 * when the time scale is 0.
 */
#include "platform/animation/Tween.h"

#include <gtest/gtest.h>

#include "platform/animation/Tweener.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "support/TestApp.h"

namespace hm {
namespace {

struct TweenTest : testing::Test {
    TestApp app;  // 50 frames a second
    GameObject& box = GameObject::Create("Box");

    float X() const { return box.transform().LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::LocalMoveX(box, x, seconds).SetEase(Ease::Linear); }
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Stepping through the enum by number covers each curve between these two, so a curve added
    // outside that range would go untested.
    for (auto ease = Ease::InQuad; ease <= Ease::OutElastic; ease = Ease(int(ease) + 1)) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, float(i) / 1000), Eased(ease, float(i + 1) / 1000), 0.05f) << int(ease) << " " << i;
        }
    }
    // This curve overshoots its end before settling, so eased values can't be assumed to stay
    // within 0 and 1.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    int completions = 0;
    const Tween tween = Slide(0.3f, 0.2f).SetDelay(0.1f).OnComplete([&] { ++completions; });
    app.Step(3);
    // Still inside the delay of five frames, so the tween must start from here and not from 0.
    box.transform().SetLocalPosition(Vec2(100.3f, 0));
    app.Step(7);
    // Ten frames are 0.2 s, of which 0.1 s is movement: halfway from 100.3 to 0.3.
    EXPECT_NEAR(X(), 50.3f, 1e-3);
    app.Step(5);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_FALSE(tween.IsPlaying());
    app.Step(5);
    // The extra frames after the end must not report completion again.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceRepeatsItsStepsAndPausesWithNestedLoops) {
    Tweens::Sequence(box)
        .Append(Slide(10, 0.1f))
        .Append(Slide(20, 0.1f).SetLoops(2, LoopType::Yoyo))
        .AppendInterval(0.1f)
        .Append(Slide(0, 0.1f))
        .SetLoops(2);
    // Each value is 0.1 s after the last: up to 10, out to 20, back to 10 by the nested loop, the
    // pause, and down to 0. The second round gives the same five.
    for (const float expected : {10.f, 20.f, 10.f, 10.f, 0.f, 10.f, 20.f, 10.f, 10.f, 0.f}) {
        app.Step(5);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_FALSE(Tweens::IsTweening(box));
}

TEST_F(TweenTest, TurnsTheShortWayOrAsFarAsItIsTold) {
    Tweens::LocalRotate(box, 270, 0.2f).SetEase(Ease::Linear);
    app.Step(5);
    // From 0 to 270 the short way is 90 degrees backwards, so half of it is -45, read as 315.
    EXPECT_NEAR(box.transform().LocalAngle(), 315, 1e-2);
    app.Step(5);
    Tweens::RotateBy(box, 720, 0.2f);
    Tweens::Shake(box, 0.2f, 10);
    app.Step(10);
    // A relative turn adds all of its 720 degrees to 270, and the result is not reduced to one
    // circle.
    EXPECT_EQ(box.transform().LocalAngle(), 990);
    // The shake ends where it began.
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, StopsSilentlyWhenKilledOrWhenItsTargetIsDestroyedOrPooled) {
    Templates::Register("Spark", [](GameObject&) {});
    Pool& pool = GameObject::Create().Add<Pool>("Effects");
    pool.AddTemplate("Spark");
    GameObject* spark = pool.Spawn("Spark");
    GameObject& doomed = GameObject::Create();
    for (GameObject* target : {&box, spark, &doomed}) {
        Tweens::LocalMoveX(*target, 100, 0.2f).OnComplete([] { ADD_FAILURE(); });
    }
    Tweens::Kill(box);
    doomed.Destroy();
    pool.Despawn(*spark);
    // The pool hands out the same object again, so a tween left over from its earlier use would
    // move it and fail the test.
    ASSERT_EQ(pool.Spawn("Spark"), spark);
    app.Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(spark->transform().LocalPosition().x, 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    Slide(10, 0.1f);
    Tweens::LocalMoveY(box, 10, 0.1f).SetUnscaled();
    app.Run(1);
    // The scaled move along x hasn't begun, while the unscaled one along y is complete.
    EXPECT_EQ(box.transform().LocalPosition(), Vec3(0, 10, 0));
}

TEST_F(TweenTest, ATweenerPlaysOnceAndSwitchesItselfOffUnlessItSwings) {
    auto& tweener = Tweener::Begin<TweenPosition>(box, 0.2f);
    tweener.to = {10, 0, 0};
    app.Run(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tweener.Enabled());

    tweener.style = Tweener::Style::PingPong;
    tweener.ResetToBeginning();
    tweener.SetEnabled(true);
    // 18 frames are 0.36 s: 0.2 s out to 10, then 0.16 s of the way back, which takes off 8.
    app.Step(18);
    EXPECT_NEAR(X(), 2, 1e-3);
}

}  // namespace
}  // namespace hm
