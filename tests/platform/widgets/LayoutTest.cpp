/*
 * Rectangles are placed by anchors, by parents, by the canvas scale or by layout groups, and then
 * compared as they appear on screen, in pixels from the lower left. Anchored rectangles must be
 * right as soon as something changes, so those tests read them without running a frame. Scalers
 * and layout groups do their work during a step, so their tests call app.Step() first.
 */
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/WidgetFixture.h"

namespace hm {
namespace {

class Layout : public WidgetFixture {
protected:
    // Converts two opposite corners rather than a position and a size, so that the canvas scale
    // shows in the size too.
    static Rect OnScreen(GameObject& object) {
        const RectTransform& rect = RectTransform::Of(object);
        return Rect::Between(LocalToScreen(rect, rect.LocalRect().Min()), LocalToScreen(rect, rect.LocalRect().Max()));
    }
};

TEST_F(Layout, RectanglesFollowTheirParentsSizeAtOnce) {
    GameObject& panel = Box(root, "Panel", {100, 100, 200, 200});
    GameObject& inset = panel.AddChild("Inset");
    GameObject& corner = inset.AddChild("Corner");
    RectTransform::Of(inset).Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
    RectTransform::Of(corner).Place(Anchor::TopRight, {-5, -5}, {20, 10});
    corner.SetActive(false);

    RectTransform::Of(panel).SetSize({400, 300});
    // Left is 100 + 10 and bottom 100 + 40; the size is 400 - 10 - 30 by 300 - 20 - 40. The corner
    // hangs 5 inside the inset's top right at (470, 380), and follows although it is inactive.
    EXPECT_EQ(OnScreen(inset), (Rect{110, 140, 360, 240}));
    EXPECT_EQ(OnScreen(corner), (Rect{445, 365, 20, 10}));
}

TEST_F(Layout, AnchoredAndLocalPositionsAreOnePosition) {
    GameObject& panel = Box(root, "Panel", {0, 0, 200, 200});
    RectTransform& badge = RectTransform::Of(panel.AddChild("Badge")).Place(Anchor::Top, {0, -10}, {20, 20});
    EXPECT_EQ(badge.transform().LocalPosition(), Vec3(100, 190, 0));

    badge.transform().SetLocalPosition(Vec2(50, 150));
    RectTransform::Of(panel).SetSize({200, 400});
    // The anchor was at (100, 200) when the local position was set, hence (-50, -50). The taller
    // panel lifts the anchor to y = 400, and the badge with it to 350.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-50, -50));
    EXPECT_EQ(badge.transform().LocalPosition(), Vec3(50, 350, 0));
}

TEST_F(Layout, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
    GameObject& small = Box(root, "Small", {0, 0, 100, 100});
    GameObject& large = Box(root, "Large", {200, 300, 400, 400});
    GameObject& badge = small.AddChild("Badge");
    RectTransform::Of(badge).Place(Anchor::TopRight, {-10, -10}, {20, 20});

    // With false the badge keeps its offset from the new parent's top right corner (600, 700):
    // less 10 and its size of 20, that is (570, 670).
    badge.SetParent(&large, false);
    EXPECT_EQ(OnScreen(badge), (Rect{570, 670, 20, 20}));
    badge.SetParent(&small, true);
    EXPECT_EQ(OnScreen(badge), (Rect{570, 670, 20, 20}));
}

TEST_F(Layout, AScalerKeepsItsReferenceSizeInView) {
    auto& scaler = root.Add<CanvasScaler>();
    scaler.referenceResolution = {1280, 960};
    app.Step();
    // Half scale is needed to fit the width of 1280 into 640, and the canvas grows to 1920 high to
    // fill the screen.
    EXPECT_EQ(RectTransform::Of(root).Size(), Vec2(1280, 1920));
    EXPECT_EQ(OnScreen(Box(root, "Box", {100, 100, 50, 50})), (Rect{50, 50, 25, 25}));

    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    // At 1 only the height counts: 960 matches 960, so the scale is 1.
    scaler.matchWidthOrHeight = 1;
    app.Step();
    EXPECT_EQ(RectTransform::Of(root).Size(), Vec2(640, 960));
}

TEST_F(Layout, ARowClosesUpWhenAChildGoes) {
    GameObject& row = Box(root, "Row", {0, 0, 300, 100});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childAlignment = Anchor::Center;
    GameObject &a = Box(row, "A", {0, 0, 50, 20}), &b = Box(row, "B", {0, 0, 60, 40}),
               &c = Box(row, "C", {0, 0, 40, 20});
    app.Step();
    // The row takes 50 + 60 + 40 and two gaps of 10, 170 in all, and starts at 65. B follows at 65
    // + 50 + 10.
    EXPECT_EQ(OnScreen(b), (Rect{125, 30, 60, 40}));

    b.SetActive(false);
    app.Step();
    EXPECT_EQ(OnScreen(c), (Rect{160, 40, 40, 20}));
    c.Destroy();
    app.Step();
    EXPECT_EQ(OnScreen(a), (Rect{125, 40, 50, 20}));
}

TEST_F(Layout, NestedGroupsThatFitTheirContentSettleInOneFrame) {
    GameObject& column = Box(root, "Column", {0, 0, 110, 500});
    column.Add<VerticalLayoutGroup>();
    GameObject& grid = Box(column, "Grid", {0, 0, 110, 1});
    GameObject& footer = Box(column, "Footer", {0, 0, 110, 20});
    auto& cells = grid.Add<GridLayoutGroup>();
    cells.cellSize = {50, 30};
    cells.spacing = {10, 10};
    // Two cells and a gap fill the width of 110, so three cells make two rows, 70 high. The column
    // must already use that height, not the initial 1, to put the footer at 500 - 70 - 20 = 410.
    cells.fitHeight = true;
    for (int i = 0; i < 3; ++i) Box(grid, "Cell", {});

    app.Step();
    EXPECT_EQ(OnScreen(grid.Child(1)), (Rect{60, 470, 50, 30}));
    EXPECT_EQ(OnScreen(grid.Child(2)), (Rect{0, 430, 50, 30}));
    EXPECT_EQ(OnScreen(footer), (Rect{0, 410, 110, 20}));
}

}  // namespace
}  // namespace hm
