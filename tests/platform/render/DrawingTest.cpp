#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace hm {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

Sprite Square(Rgba color) { return Sprite::FromPixels(Pixels(40, 40, color)); }

class Drawing : public testing::Test {
protected:
    SpriteRenderer& Show(const Sprite& sprite, Vec2 position = Vec2(0), int order = 0) {
        auto& renderer = GameObject::Create().Add<SpriteRenderer>(sprite, order);
        renderer.transform().SetPosition(position);
        return renderer;
    }
    static Rgba Middle() { return TakeScreenshot().At(320, 480); }

    TestApp app;
    Camera& camera = GameObject::Create().Add<Camera>();
};

TEST_F(Drawing, CameraDepthBeatsSortingLayerWhichBeatsOrderWhichBeatsZ) {
    SpriteRenderer &red = Show(Square(kRed)), &green = Show(Square(kGreen));
    EXPECT_EQ(Middle(), kGreen);
    red.transform().SetPosition(Vec3(0, 0, -1));
    EXPECT_EQ(Middle(), kRed);
    green.sortingOrder = 1;
    EXPECT_EQ(Middle(), kGreen);
    red.sortingLayer = SortingLayer::GameEffect;
    EXPECT_EQ(Middle(), kRed);

    green.gameObject().layer = Layer::Popup;
    Camera& popups = GameObject::Create().Add<Camera>(1.0f, LayerMask(Layer::Popup));
    EXPECT_EQ(Middle(), kGreen);
    popups.depth = -1;
    EXPECT_EQ(Middle(), kRed);
    red.gameObject().Destroy();
    green.SetEnabled(false);
    EXPECT_EQ(Middle(), kBlack);
}

TEST_F(Drawing, LightAddsAndPaintCoversInOneDrawCall) {
    const Sprite white = Square({255, 255, 255, 255});
    Show(white).color = {1, 0, 0};
    Show(white).color = {0, 0, 1, 0.5f};
    SpriteRenderer& light = Show(white);
    light.color = {0, 1, 0};
    light.blend = Blend::Additive;

    const Rgba seen = Middle();
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_EQ(seen.g, 255);
    EXPECT_NEAR(seen.b, 128, 2);
    EXPECT_EQ(CountDrawCalls(), 1);
}

TEST_F(Drawing, BatchesMergeOnlyPastWhatTheyDoNotOverlap) {
    const Sprite red = Square(kRed), green = Square(kGreen);
    for (float x : {-100.0f, 0.0f, 100.0f}) {
        Show(red, {x, 0});
        Show(green, {x, 0});
    }
    EXPECT_EQ(CountDrawCalls(), 2);
    Show(red);
    EXPECT_EQ(CountDrawCalls(), 3);
    EXPECT_EQ(Middle(), kRed);
}

TEST_F(Drawing, PicturesStandUprightAndAreCutAtTheScreensEdgeInAWideWindow) {
    app.device.windowSize = {1000, 960};
    Pixels picture(40, 40, kBlue);
    std::fill_n(picture.data.begin(), 20 * 40, kRed);
    Show(Sprite::FromPixels(picture), {320, 0});
    Show(Square(kGreen), {-320, 0}).transform().SetAngle(45);

    const Pixels shot = TakeScreenshot();
    EXPECT_EQ(shot.At(819, 470), kRed);
    EXPECT_EQ(shot.At(819, 490), kBlue);
    EXPECT_NE(shot.At(821, 470), kRed);
    EXPECT_EQ(shot.At(181, 457), kGreen);
    EXPECT_EQ(shot.At(200, 457), kBlack);
    EXPECT_NE(shot.At(178, 480), kGreen);
}

TEST_F(Drawing, AFrameLooksLikeTheLastUntilSomethingVisibleChanges) {
    SpriteRenderer &seen = Show(Square(kRed)), &offScreen = Show(Square(kRed), {900, 0});
    DrawList last, next;
    const auto changed = [&] {
        SceneGatherer().Gather(next);
        std::swap(last, next);
        return !last.LooksLike(next);
    };
    EXPECT_TRUE(changed());
    offScreen.transform().Rotate(10);
    EXPECT_FALSE(changed());
    seen.color.a = 0.9f;
    EXPECT_TRUE(changed());
    seen.sprite = Square(kGreen);
    EXPECT_TRUE(changed());
}

TEST_F(Drawing, TheScreenKeepsItsWidthAndThePointerFindsTheWorldInAnyWindow) {
    struct Case {
        glm::ivec2 window;
        Vec2 screen;
        float left;
    };
    camera.transform().SetPosition(Vec2(50, -20));
    for (const auto& [window, screen, left] :
         {Case{{1280, 1920}, {640, 960}, 0}, Case{{320, 700}, {640, 1400}, 0}, Case{{1920, 1080}, {640, 960}, 600}}) {
        app.device.windowSize = window;
        EXPECT_EQ(Screen::Size(), screen);
        EXPECT_EQ(Screen::FromWindow({left, 0}), Vec2(0, screen.y));
        EXPECT_EQ(camera.ScreenToWorldPoint(Screen::FromWindow(Vec2(window) / 2.0f)), Vec3(50, -20, 0));
    }

    Camera& zoomed = GameObject::Create().Add<Camera>();
    zoomed.SetOrthographicSize(240);
    EXPECT_EQ(camera.WorldToWorldOf(zoomed, {210, 220, 3}), Vec3(80, 120, 3));
}

TEST_F(Drawing, BadPicturesAreNoSpriteAndAnUnknownNameIsLoggedOnce) {
    EXPECT_FALSE(Sprite::FromFileBytes(""));
    EXPECT_FALSE(Sprite::FromFileBytes("<html>Not found</html>"));
    EXPECT_FALSE(Sprite("NoSuchSprite") || Sprite("NoSuchSprite"));
    EXPECT_EQ(app.TakeLog("NoSuchSprite"), 1);
}

}  // namespace
}  // namespace hm
