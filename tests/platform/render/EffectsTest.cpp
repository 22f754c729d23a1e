/*
 * Runs particle systems and trails for set times and checks where their quads end up, computed
 * from speed, gravity and age. Nothing is rendered: the scene is gathered into a draw list, and
 * every four points in a batch make one quad. The fixture's object carries the effect under test,
 * and moving, turning or switching it shows what the effect takes from its owner.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/TrailRenderer.h"
#include "support/TestApp.h"

namespace hm {
namespace {

class Effects : public testing::Test {
protected:
    // The centre of each quad drawn, in the world.
    std::vector<Vec2> Drawn() {
        DrawList list;
        SceneGatherer().Gather(list);
        std::vector<Vec2> centres;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.points.size(); i += 4) {
                // Points i and i + 2 are opposite corners, so their mean is the centre, however
                // the quad is turned. The next line goes from the screen's top left, with y
                // downwards, to the world's origin in the middle of 640 by 960.
                const Vec2 centre = (batch.points[i].position + batch.points[i + 2].position) / 2.0f;
                centres.emplace_back(centre.x - 320, 480 - centre.y);
            }
        }
        return centres;
    }

    TestApp app;
    Camera& camera = GameObject::Create().Add<Camera>();
    GameObject& object = GameObject::Create();
};

TEST_F(Effects, ABurstFliesFallsDownwardsHoweverItIsTurnedAndEnds) {
    auto& system = object.Add<ParticleSystem>(
        Emitter{.sprites = {Sprite()}, .duration = 0.1f, .burst = 3, .direction = 0, .speed = 100, .gravity = 80});
    object.transform().SetAngle(180);
    app.Run(0.5);
    ASSERT_EQ(Drawn().size(), 3u);
    // Half a second at speed 100, turned by 180 degrees, gives x = -50. Gravity gives 80 * 0.5² /
    // 2 = 10 downwards and ignores the turn.
    EXPECT_LT(Length(Drawn()[0] - Vec2(-50, -10)), 0.01f);

    app.Run(0.7);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(Drawn().empty());
    object.SetActive(false);
    // Switching the object on again restarts the system, and its burst is there before any frame
    // has passed.
    object.SetActive(true);
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(Effects, AStoppedLoopLetsItsParticlesLiveOutTheirTimeWhereTheyWereLeft) {
    auto& system =
        object.Add<ParticleSystem>(Emitter{.sprites = {Sprite()}, .loop = true, .rate = 10, .worldSpace = true});
    app.Run(5.04);
    // Ten particles a second that each live one second keep ten alive, however long the loop runs.
    EXPECT_EQ(Drawn().size(), 10u);

    system.Stop();
    app.Run(0.5);
    object.transform().SetPosition(Vec2(200, 0));
    // Half of them have outlived their second. The rest stay at the origin, as in world space they
    // do not follow the object's move to 200.
    ASSERT_EQ(Drawn().size(), 5u);
    EXPECT_LT(Length(Drawn().back()), 0.01f);
}

TEST_F(Effects, ABurstThatMayFlyPastTheScreenIsDrawnOnBesideItInAWideWindow) {
    app.device.windowSize = {1920, 960};  // the screen lies from 640 to 1280
    auto& system = object.Add<ParticleSystem>(
        Emitter{.sprites = {Sprite()}, .duration = 0.1f, .burst = 1, .direction = 0, .speed = 1000});
    app.Run(0.5);  // 500 to the right of the screen's centre, beyond its edge
    const auto besideTheScreen = [] {
        DrawList list;
        SceneGatherer().Gather(list);
        int quads = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.points.size(); i += 4)
                quads += (batch.points[i].position.x + batch.points[i + 2].position.x) / 2 > 1280;
        }
        return quads;
    };
    // Counted before the particle may overflow, so that the comparison below sees only what the
    // particle adds.
    const int sides = besideTheScreen();  // their own backdrop and shade
    system.overflowsScreen = true;
    EXPECT_EQ(besideTheScreen(), sides + 1);
}

TEST_F(Effects, ATrailFollowsAndThenCatchesUpWithItsObject) {
    object.Add<TrailRenderer>(LineStyle(), 0.1f);
    for (int frame = 0; frame <= 20; ++frame) {
        app.Step();
        object.transform().SetPosition(Vec2(10 * frame, 0));
        Drawn();
    }
    // Five frames of 0.02 seconds fit the trail's 0.1, at 10 units each: it runs from 200 back to
    // 150, and its oldest piece is centred at 155.
    ASSERT_EQ(Drawn().size(), 5u);
    EXPECT_NEAR(Drawn().back().x, 155, 0.01);
    app.Run(0.2);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace hm
