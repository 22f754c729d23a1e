/*
 * Draws the tutorial's pictures from small text boards instead of stored images. Each lesson
 * becomes a page with a board of tiles and pieces, an arrow that swings along the swap, and the
 * outcome beside it. BuildTutorial makes all the pages at once, inactive, and hands them to the
 * popup in the order of `kLessons`, so reordering that table changes which index a lesson has.
 */
#include <algorithm>

#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "platform/animation/TweenAnimation.h"
#include "ui/popups/level/PopupLiteTutorial.h"

namespace hm {
namespace {

using namespace Ui;

constexpr float kCell = 66;

// A cell's sprites, from the floor up.
struct Sign {
    // Case matters: 'y' is a yellow candy on the bare tile and 'Y' the same candy on jelly.
    char letter;
    std::string_view floor, piece;
};
constexpr std::array kSigns{
    Sign{'r', "", "CandyRed"},        Sign{'o', "", "CandyOrange"},  Sign{'y', "", "CandyYellow"},
    Sign{'g', "", "CandyGreen"},      Sign{'b', "", "CandyBlue"},    Sign{'p', "", "CandyPurple"},
    Sign{'-', "", "CandyGreenH"},     Sign{'|', "", "CandyPurpleV"}, Sign{'Y', "Jelly", "CandyYellow"},
    Sign{'G', "Jelly", "CandyGreen"}, Sign{'h', "", "BringDownHat"}, Sign{'#', "RockCandy1", "CandyRed"},
};

// A corner of a board, the swap to make on it, and what comes of that.
struct Lesson {
    // The rows must be equally long, since the first one's length sets the number of columns for
    // all three.
    std::array<std::string_view, 3> rows;
    glm::ivec2 from, to;  // column and row from the top left
    std::string_view outcome;
};
// In the first lesson the swap brings the 'r' at column 2 of "bgry" down into "rrbg", which
// becomes "rrrg": three reds in a row.
constexpr std::array kLessons{
    Lesson{{"bgry", "rrbg", "ybgp"}, {2, 0}, {2, 1}, "CandyRed"},
    Lesson{{"yobr", "bbgb", "rypo"}, {2, 0}, {2, 1}, "CandyBlueV"},
    Lesson{{"gpyr", "rpob", "pypp"}, {0, 2}, {1, 2}, "CandyPurpleBomb"},
    Lesson{{"gbopy", "ooroo", "bpygb"}, {2, 0}, {2, 1}, "CandyRainbow"},
    Lesson{{"yrbo", "b-|r", "oyrb"}, {1, 1}, {2, 1}, "BoosterCross"},
    Lesson{{"rbyp", "Yygb", "Gpro"}, {2, 0}, {2, 1}, "Jelly"},
    Lesson{{"yhbo", "grgp", "bgyr"}, {1, 2}, {1, 1}, "BringDownHat"},
    Lesson{{"ybrg", "##bp", "goyb"}, {2, 0}, {2, 1}, "GingerManIcon"},
};

// Gives the centre measured from the board's middle. Rows count downwards while y grows upwards,
// hence 1 - y. On a board four columns wide, cell {2, 0} lies at (2 - 1.5) * 66 = 33 and 1 * 66 =
// 66.
Vec2 CellCentre(const Lesson& lesson, glm::ivec2 cell) {
    return Vec2(float(cell.x) - float(lesson.rows[0].size() - 1) / 2, 1 - float(cell.y)) * kCell;
}

void BuildCell(GameObject& board, const Lesson& lesson, glm::ivec2 cell) {
    // Every letter in a lesson needs an entry in `kSigns`, because the result of the search is
    // dereferenced at once.
    const Sign& sign = *std::ranges::find(kSigns, lesson.rows[std::size_t(cell.y)][std::size_t(cell.x)], &Sign::letter);
    const Place place{CellCentre(lesson, cell), Vec2(kCell)};
    Image& tile = Node(board, "Tile", place).Add<Image>();
    tile.color = Color::White().WithAlpha(cell == lesson.from || cell == lesson.to ? 0.4f
                                          : (cell.x + cell.y) % 2 == 0             ? 0.14f
                                                                                   : 0.07f);
    if (!sign.floor.empty()) Picture(board, sign.floor, place);
    Picture(board, sign.piece, place);
}

void BuildSwapArrow(GameObject& board, const Lesson& lesson) {
    const Vec2 from = CellCentre(lesson, lesson.from), to = CellCentre(lesson, lesson.to), way = (to - from) / kCell;
    // The arrow starts 5 short of the midpoint and its tween goes 10 along the way, so it swings
    // evenly about the middle. From {33, 66} to {33, 0} it moves between y 38 and 28, turned by
    // -90 degrees. `way` has length 1 only for neighbouring cells.
    GameObject& arrow = Picture(board, "SwapArrow", {(from + to) / 2.0f - way * 5.0f}).gameObject();
    arrow.transform().SetLocalAngle(std::atan2(way.y, way.x) / kRadiansPerDegree);
    arrow.Add<TweenAnimation>([way](GameObject& o) {
        const Vec3 end = o.transform().LocalPosition() + Vec3(way * 10.0f, 0);
        return Tweens::LocalMove(o, end, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

GameObject& BuildPage(GameObject& panel, const Lesson& lesson) {
    const int columns = int(lesson.rows[0].size());
    GameObject& page = Row(panel, "Page", {{0, -206}, {510, 230}, Anchor::Top});
    // The widest board has five columns: 5 * 66 + 24 = 354. With the arrow's 44 and the outcome's
    // 112 that makes exactly the row's 510, so a sixth column would not fit.
    GameObject& board = Panel(page, "Pill", {.size = Vec2(columns, 3) * kCell + 24.0f}).gameObject();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < columns; ++x) BuildCell(board, lesson, {x, y});
    }
    BuildSwapArrow(board, lesson);

    Picture(page, "IconArrow", {.size = {44, 44}}).color = Theme::kBerry;
    GameObject& outcome = Node(page, "Outcome", {.size = {112, 112}});
    Sunburst(outcome, {.size = {190, 190}});
    Picture(outcome, lesson.outcome, {.size = {100, 100}});
    page.SetActive(false);
    return page;
}

void BuildTutorial(GameObject& root) {
    auto& popup = root.Add<PopupLiteTutorial>();
    const Window window = PopupFrame(popup, {{}, {610, 640}});
    for (const Lesson& lesson : kLessons) popup.ObjTutorailGroups.emplace_back(BuildPage(window.panel, lesson));
    popup.TextTutorialTitle = window.title;
    popup.TextTutorialDesc = Label(window.panel, {}, {{0, -84}, {510, 144}}, Theme::kBody.Sized(25));
    PopupButton(popup, window.panel, "OK", {"TUTORIAL_BUTTON"}, {0, 102}, {&popup, &Popup::OnEventOK});
}

}  // namespace

void RegisterTutorialPopup() { RegisterPopup(PopupType::PopupLiteTutorial, BuildTutorial); }

}  // namespace hm
