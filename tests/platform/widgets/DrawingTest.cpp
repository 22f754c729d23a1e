#include "platform/render/Screenshot.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetFixture.h"

namespace hm {
namespace {

class WidgetDrawing : public WidgetFixture {
protected:
    WidgetDrawing() { Box(root, "Backdrop", {0, 0, 640, 960}).Get<Image>()->color = Color::Black(); }

    static int RedAt(const Pixels& shot, Vec2 point) { return shot.At(int(point.x), shot.height - 1 - int(point.y)).r; }
};

TEST_F(WidgetDrawing, MasksClipAndGroupsMultiply) {
    GameObject& window = Box(root, "Window", {100, 100, 100, 100});
    window.Get<Image>()->SetEnabled(false);
    window.Add<RectMask>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    Box(window, "Large", {-100, -100, 300, 300}).Add<CanvasGroup>().alpha = 0.5f;

    const Pixels shot = TakeScreenshot();
    EXPECT_NEAR(RedAt(shot, {150, 150}), 64, 2);
    EXPECT_EQ(RedAt(shot, {205, 150}), 0);
}

TEST_F(WidgetDrawing, HalfAFillCoversTheRightHalf) {
    struct Case {
        FillMethod method;
        int origin;
        Vec2 lit, dark;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {45, 50}, {55, 50}}, {FillMethod::Vertical, 1, {50, 55}, {50, 45}},
        {FillMethod::Radial90, 0, {80, 95}, {95, 80}},   {FillMethod::Radial180, 0, {5, 95}, {55, 95}},
        {FillMethod::Radial360, 2, {95, 5}, {45, 95}},
    };
    Image& image = *Box(root, "Gauge", {0, 0, 100, 100}).Get<Image>();
    image.type = ImageType::Filled;
    image.fillAmount = 0.5f;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        const Pixels shot = TakeScreenshot();
        EXPECT_EQ(RedAt(shot, c.lit), 255) << int(c.method);
        EXPECT_EQ(RedAt(shot, c.dark), 0) << int(c.method);
    }
}

// Bands of red, green, blue and white, from left to right.
Sprite Bands() {
    constexpr std::array<Rgba, 4> kBands{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}};
    Pixels bands(40, 4);
    for (int y = 0; y < bands.height; ++y) {
        for (int x = 0; x < bands.width; ++x) bands.At(x, y) = kBands[std::size_t(x / 10)];
    }
    return Sprite::FromPixels(std::move(bands));
}

char BandAt(const Pixels& shot, int x) {
    const Rgba seen = shot.At(x, 480);
    if (std::min({seen.r, seen.g, seen.b}) > 60) return 'w';
    return seen.r > std::max(seen.g, seen.b) ? 'r' : seen.g > seen.b ? 'g' : 'b';
}

TEST_F(WidgetDrawing, AWideWindowsSidesRepeatTheSceneryMirroredAtEveryEdgeAndUnderItsVeilsAndGlows) {
    app.device.windowSize = {2400, 960};  // the screen lies from 880 to 1520, and each side is wider than it
    Image& scenery = *Box(root, "Scenery", {0, 0, 640, 960}).Get<Image>();
    scenery.sprite = Bands();
    scenery.sideFill = SideFill::Mirrored;

    // A window's column, and the band that it shows: the first repeat outwards is mirrored, the second is not.
    const std::pair<int, char> columns[] = {{1000, 'r'}, {860, 'r'},  {600, 'g'},  {300, 'w'},  {200, 'w'},
                                            {20, 'b'},   {1600, 'w'}, {2100, 'r'}, {2200, 'r'}, {2380, 'g'}};
    Pixels shot = TakeScreenshot();
    for (const auto& [x, band] : columns) EXPECT_EQ(BandAt(shot, x), band) << x;
    for (const int edge : {880, 1520}) {
        EXPECT_NEAR(shot.At(edge - 1, 480).r, shot.At(edge, 480).r, 2) << "a seam at " << edge;
    }

    // Over the sides, a veil with a hole in it keeps only its colour.
    Image& veil = *Box(root, "Veil", {0, 0, 640, 960}).Get<Image>();
    veil.sprite = Sprite::FromPixels(Pixels(4, 4, {0, 0, 0, 0}));
    veil.color = Color::Black().WithAlpha(0.5f);
    veil.sideFill = SideFill::Colour;
    shot = TakeScreenshot();
    EXPECT_EQ(shot.At(880, 480).r, 255);
    EXPECT_NEAR(shot.At(879, 480).r, 128, 2);

    // A plain variant of the scenery stands in for it beside the screen alone.
    scenery.sideSprite = Sprite::FromPixels(Pixels(4, 4, {0, 255, 0, 255}));
    veil.SetEnabled(false);
    shot = TakeScreenshot();
    EXPECT_EQ(BandAt(shot, 1000), 'r');
    for (const int x : {860, 300, 20, 2380}) EXPECT_EQ(BandAt(shot, x), 'g') << x;

    // A glow wider than the screen runs on beside it as it stands, over the scenery.
    Image& glow = *Box(root, "Glow", {-320, 0, 1280, 960}).Get<Image>();
    glow.sprite = Bands();
    glow.sideFill = SideFill::Overflowing;
    shot = TakeScreenshot();
    EXPECT_EQ(std::string({BandAt(shot, 700), BandAt(shot, 1000), BandAt(shot, 1700)}), "rgw");
}

TEST_F(WidgetDrawing, AMeshEffectGetsTheTopCornersFirst) {
    struct DarkTop : MeshEffect {
        void ModifyMesh(std::vector<WidgetVertex>& triangles) override {
            for (const int corner : {0, 1, 5}) triangles.at(corner).color = Color::Black();
        }
    };
    Box(root, "Shaded", {0, 0, 100, 100}).Add<DarkTop>();
    const Pixels shot = TakeScreenshot();
    EXPECT_LT(RedAt(shot, {50, 98}), 10);
    EXPECT_GT(RedAt(shot, {50, 1}), 245);
}

}  // namespace
}  // namespace hm
