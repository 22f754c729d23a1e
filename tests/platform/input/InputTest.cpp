/*
 * Feeds a headless application with pointer and device events and checks what the frames make of
 * them: touch phases, the box under a point, and the two clocks. Events are queued on the device
 * first and show their effect once frames are stepped.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>

#include "platform/input/BoxCollider.h"
#include "platform/scene/Time.h"
#include "support/TestApp.h"

namespace hm {
namespace {

TEST(Input, AFlickWithinOneFrameStillShowsEveryPhase) {
    TestApp app;
    app.device.PressPointer({10, 10});
    app.device.MovePointer({40, 10});
    app.device.MovePointer({80, 10});
    app.device.ReleasePointer({80, 10});

    std::vector<std::pair<TouchPhase, float>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        app.Step();
        if (const auto touch = Input::CurrentTouch()) seen.emplace_back(touch->phase, touch->position.x);
    }
    using testing::Pair;
    // Both moves merge into one Moved at the last place, 80, but the press and the release each
    // keep a frame of their own.
    EXPECT_THAT(seen, testing::ElementsAre(Pair(TouchPhase::Began, 10), Pair(TouchPhase::Moved, 80),
                                           Pair(TouchPhase::Ended, 80)));
}

TEST(Input, ARayHitsTheNearestActiveBox) {
    TestApp app;
    GameObject &near = GameObject::Create(), &far = GameObject::Create();
    near.Add<BoxCollider>(Vec2(10)).transform().SetPosition(Vec3(0, 0, -1));
    far.Add<BoxCollider>(Vec2(10)).transform().SetLocalScale(2);
    // The near box reaches 5 from its centre, the far one, scaled by 2, reaches 10. So 4 lies in
    // both and the lower z wins, 9 only in the far one, 11 in neither.
    EXPECT_EQ(Raycast({4, 4}), &near);
    EXPECT_EQ(Raycast({9, 4}), &far);
    EXPECT_EQ(Raycast({11, 4}), nullptr);
    near.SetActive(false);
    EXPECT_EQ(Raycast({4, 4}), &far);
}

TEST(Frame, AStallIsClampedAndAPauseStopsGameTime) {
    TestApp app;
    app.device.Stall(5);
    app.Step();
    EXPECT_NEAR(Time::Now(), 0.1, 1e-9);

    app.device.Send({DeviceEvent::Type::Pause});
    app.Run(1);
    EXPECT_TRUE(app.device.audio.paused);
    app.device.Send({DeviceEvent::Type::Resume});
    app.Step();
    EXPECT_NEAR(Time::Now(), 0.12, 1e-9);
    // Real time counts all of it: 5 + 0.02 + 1 + 0.02. Game time took 0.1 for the stalled frame,
    // none for the pause and 0.02 after it.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 6.04, 1e-6);
}

}  // namespace
}  // namespace hm
