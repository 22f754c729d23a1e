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
