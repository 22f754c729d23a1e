/*
 * Builds small scenes and checks them at three levels: the pixels of a screenshot, the number of
 * draw calls, and the draw lists that a gatherer fills. The fixture supplies an application with
 * one camera, and its helpers place plain squares and read the pixel in the middle. Later tests
 * cover the shared sprite pages, the mapping between window, screen and world, and pictures that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpritePages.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace hm {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

Sprite Square(Rgba color) { return Sprite::FromPixels(Pixels(40, 40, color)); }

class Drawing : public testing::Test {
protected:
    // Among renderers that are equal in all else the one made later lies on top, so the order of
    // these calls matters to the tests.
    SpriteRenderer& Show(const Sprite& sprite, Vec2 position = Vec2(0), int order = 0) {
        auto& renderer = GameObject::Create().Add<SpriteRenderer>(sprite, order);
        renderer.transform().SetPosition(position);
        return renderer;
    }
    // The default screen is 640 by 960, which puts the world's origin at this pixel.
    static Rgba Middle() { return TakeScreenshot().At(320, 480); }

    // Must stand before the camera, whose initializer creates an object in the running
    // application.
    TestApp app;
    Camera& camera = GameObject::Create().Add<Camera>();
};

// Each step changes one property that outranks the one before it, so the colour in the middle
// flips every time while the weaker properties still favour the other square.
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
    // A camera of lower depth draws earlier, so its popup now lies beneath what the main camera
    // draws.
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

    // Opaque red under half-transparent blue gives 128 of each; the light then adds its full green
    // and takes nothing from them.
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
    // The squares are 40 wide and 100 apart, so each pair overlaps only within itself: all reds
    // can go first in one call, all greens over them in a second.
    EXPECT_EQ(CountDrawCalls(), 2);
    // This red covers the green in the middle, so it cannot join the first batch without sinking
    // beneath that green.
    Show(red);
    EXPECT_EQ(CountDrawCalls(), 3);
    EXPECT_EQ(Middle(), kRed);
}

// What is added beside all that came before may join its draw calls, but its own parts are still painted in order.
TEST_F(Drawing, DisjointGeometryJoinsEarlierBatchesInItsOwnOrder) {
    const Sprite green = Square(kGreen);
    DrawList list;
    list.SetView({}, {0, 0, 200, 100});
    list.Add(green.Stretched({0, 0, 50, 50}));
    list.Add(Quad::Upright({0, 0, 50, 50}, Color::Black()));
    list.BeginDisjoint();
    list.Add(Quad::Upright({100, 0, 50, 50}, Color::Black()));
    list.Add(green.Stretched({100, 0, 50, 50}));  // over the black beside
    list.MergeDisjoint();

    // Gives the index of the first batch that has a point in the right half and is plain, or
    // textured, as asked.
    const auto batchBeside = [&list](bool plain) {
        const auto batches = list.Batches();
        const auto holds = [plain](const DrawList::Batch& batch) {
            return (batch.texture == nullptr) == plain &&
                   std::ranges::any_of(batch.points,
                                       [](const DrawList::Point& point) { return point.position.x >= 100; });
        };
        return std::ranges::find_if(batches, holds) - batches.begin();
    };
    // The black on the right can join the black on the left, but the green over it must then open
    // a third batch: in the first one it would be painted too early.
    EXPECT_EQ(list.Batches().size(), 3);
    EXPECT_LT(batchBeside(true), batchBeside(false));
}

TEST_F(Drawing, PicturesStandUprightAndAreCutAtTheScreensEdgeInAWideWindow) {
    app.device.windowSize = {1000, 960};
    Pixels picture(40, 40, kBlue);
    // Fills the first 20 of the 40 rows, which are the picture's upper half.
    std::fill_n(picture.data.begin(), 20 * 40, kRed);
    Show(Sprite::FromPixels(picture), {320, 0});
    Show(Square(kGreen), {-320, 0}).transform().SetAngle(45);

    // The window is 1000 wide and the screen 640, so the screen spans 180 to 820 and each picture
    // is centred on one of its edges.
    const Pixels shot = TakeScreenshot();
    EXPECT_EQ(shot.At(819, 470), kRed);
    EXPECT_EQ(shot.At(819, 490), kBlue);
    EXPECT_NE(shot.At(821, 470), kRed);
    // The turned square reaches 28.3 along its diagonals: 1 + 23 lies within, 20 + 23 does not.
    // Unturned, it would end 20 above its centre and miss the first point.
    EXPECT_EQ(shot.At(181, 457), kGreen);
    EXPECT_EQ(shot.At(200, 457), kBlack);
    EXPECT_NE(shot.At(178, 480), kGreen);
}

TEST_F(Drawing, AFrameLooksLikeTheLastUntilSomethingVisibleChanges) {
    SpriteRenderer &seen = Show(Square(kRed)), &offScreen = Show(Square(kRed), {900, 0});
    DrawList last, next;
    // After the swap `last` holds the frame just gathered and `next` the one before, ready to be
    // overwritten. The first call compares with an empty list.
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

// A picture so large that only three fit the first sprite page, and one each further page.
struct Poster final : Renderer, Texture {
    explicit Poster(Rgba fill) : color(fill) {}
    glm::ivec2 Size() const override { return {1100, 630}; }
    void Read(std::size_t, const Sink& sink) const override { sink({0, 0}, Pixels(Size().x, Size().y, color)); }
    Place Locate() const override { return SpritePages::Shared().Find(*this); }
    void Draw(DrawList& list) override { list.Add(Quad::Upright({-200, -200, 400, 400}, {}, this, {0, 0, 1, 1})); }

    Rgba color;
};

TEST_F(Drawing, SpritePagesLetGoOfWhatIsNoLongerShownButHoldAllThatIs) {
    std::vector<Poster*> posters;
    std::vector<std::weak_ptr<const void>> pages;
    for (std::uint8_t red = 10; red <= 60; red += 10) {
        Poster& poster = *posters.emplace_back(&GameObject::Create().Add<Poster>(Rgba{red, 0, 0, 255}));
        EXPECT_EQ(Middle(), poster.color);
        pages.push_back(poster.Locate().page->Lifetime());
        poster.SetEnabled(false);
    }
    // One entry is kept per poster, so the first page counts three times if it is still alive.
    EXPECT_LE(std::ranges::count(pages, false, &std::weak_ptr<const void>::expired), 3);

    // All six must now be held at once. If making room for one pushed out another, the second
    // gathering would place them elsewhere and the lists would differ.
    for (Poster* poster : posters) poster->SetEnabled(true);
    DrawList first, second;
    SceneGatherer().Gather(first);
    SceneGatherer().Gather(second);
    EXPECT_TRUE(first.LooksLike(second)) << "packed again in every frame";
    // The pages are shared beyond this test, while the posters end with its application.
    SpritePages::Shared().Clear();
}

TEST_F(Drawing, TheScreenKeepsItsWidthAndThePointerFindsTheWorldInAnyWindow) {
    struct Case {
        glm::ivec2 window;
        Vec2 screen;
        float left;
    };
    camera.transform().SetPosition(Vec2(50, -20));
    // The width stays 640 and the height grows in tall windows. At 1920 by 1080 the scale is 1080
    // / 960 = 1.125, so the screen is 720 pixels wide and begins at (1920 - 720) / 2 = 600.
    for (const auto& [window, screen, left] :
         {Case{{1280, 1920}, {640, 960}, 0}, Case{{320, 700}, {640, 1400}, 0}, Case{{1920, 1080}, {640, 960}, 600}}) {
        app.device.windowSize = window;
        EXPECT_EQ(Screen::Size(), screen);
        // Window positions count downwards from the top, screen positions upwards from the bottom.
        EXPECT_EQ(Screen::FromWindow({left, 0}), Vec2(0, screen.y));
        EXPECT_EQ(camera.ScreenToWorldPoint(Screen::FromWindow(Vec2(window) / 2.0f)), Vec3(50, -20, 0));
    }

    Camera& zoomed = GameObject::Create().Add<Camera>();
    zoomed.SetOrthographicSize(240);
    // The point lies (160, 240) from the first camera. The second shows half the height, so the
    // same place on the screen is half as far from its centre; z passes through unchanged.
    EXPECT_EQ(camera.WorldToWorldOf(zoomed, {210, 220, 3}), Vec3(80, 120, 3));
}

TEST_F(Drawing, BadPicturesAreNoSpriteAndAnUnknownNameIsLoggedOnce) {
    EXPECT_FALSE(Sprite::FromFileBytes(""));
    EXPECT_FALSE(Sprite::FromFileBytes("<html>Not found</html>"));
    // The first lookup is false, so the second runs as well, and the log still holds a single
    // line.
    EXPECT_FALSE(Sprite("NoSuchSprite") || Sprite("NoSuchSprite"));
    EXPECT_EQ(app.TakeLog("NoSuchSprite"), 1);
}

}  // namespace
}  // namespace hm
