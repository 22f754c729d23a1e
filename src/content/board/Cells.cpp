/*
 * Builds the templates of the cells and of what lies on or between them: outline, rock candy,
 * jelly, walls, entry and exit markers, portals and lightning. Most builders attach the component
 * that holds the behaviour and give it its pictures; the DrawOrder values decide what covers what.
 * RegisterCells ties each builder to the name or kind under which it is spawned, and the builders
 * run when a template is made.
 */
#include "board/cells/RockCandy.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/cells/SlotScenery.h"
#include "board/cells/Wall.h"
#include "board/chips/Lightning.h"
#include "board/idle/IdleAnimations.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/effects/LineRenderer.h"

namespace hm::art {
namespace {

struct OutlinePiece {
    const char* type;
    const char* sprite;
    float degrees;
    Vec2 placedAt;  // From the corner point, on which the picture is centred.
};

// Four pictures serve fourteen pieces by being turned in steps of 90 degrees. In the first three
// groups the offset turns with the picture: (17, -17) at 0 degrees becomes (17, 17) at 90 and
// (-17, 17) at 180. A change to one offset there needs the same change in its group.
constexpr OutlinePiece kOutline[] = {
    {"LT", "OutlineInner", 0, {17, -17}},        {"LB", "OutlineInner", 90, {17, 17}},
    {"RB", "OutlineInner", 180, {-17, 17}},      {"RT", "OutlineInner", 270, {-17, -17}},
    {"RoundLT", "OutlineOuter", 0, {16, -16}},   {"RoundLB", "OutlineOuter", 90, {16, 16}},
    {"RoundRB", "OutlineOuter", 180, {-16, 16}}, {"RoundRT", "OutlineOuter", 270, {-16, -16}},
    {"HT", "OutlineStraight", 0, {0, -2}},       {"VL", "OutlineStraight", 90, {2, 0}},
    {"HB", "OutlineStraight", 180, {0, 2}},      {"VR", "OutlineStraight", 270, {-2, 0}},
    {"LT_RB", "OutlineDiagonal", 0, {-17, 17}},  {"RT_LB", "OutlineDiagonal", 90, {17, 17}},
};

void BuildOutline(GameObject& root, const OutlinePiece& piece) {
    Transform& picture = AddPicture(root, piece.sprite, DrawOrder::kOutline).transform();
    // The root stands at placedAt from the corner, so the negated offset brings the picture back
    // onto it. For LT that is (-17, 17) from the root.
    picture.SetLocalPosition(-piece.placedAt);
    picture.SetLocalAngle(piece.degrees);
}

// Serves both SlotEmpty and SlotEmptyRail, so a change here reaches both.
void BuildCell(GameObject& root) {
    root.Add<SpriteRenderer>("CellDark", DrawOrder::kCell);
    root.Add<BoxCollider>(Vec2(kCell));
    root.Add<Slot>();
    root.Add<SlotForChip>();
    root.Add<SlotGravity>();
    root.Add<SlotScenery>();
}

void BuildRockCandy(GameObject& root) {
    RockCandy& rock = root.Add<RockCandy>();
    rock.sprites = {"RockCandy1", "RockCandy2", "RockCandy3"};
    // The same constant registers the shatter and adds it to the effect pool, which keeps the
    // three names equal.
    rock.crushEffect = kRockCandyShatter;
    // Both pictures start without a sprite and are handed to the component. The overlay is one
    // step higher, so it covers the tile.
    rock.tile = AddPicture(root, {}, DrawOrder::kRockCandy, "Tile");
    rock.overlay = AddPicture(root, {}, DrawOrder::kRockCandy + 1, "Overlay");
}

void BuildShatter(GameObject& root) {
    Emit(root, {Debris("FxShard", {Color::Hex(0xc0f0ff), kWhite}, {.count = 6, .speed = 260, .size = 22})});
}

// It stands in for the cell's own jelly until that is shown.
void BuildJellySpread(GameObject& root) {
    AddPicture(root, "Jelly", DrawOrder::kJelly);
    // The jelly overshoots to 1.1 x 0.95, swings back to 0.96 x 1.04 and ends at exactly 1 x 1.
    // With the sprite and draw order of JellyLayer, it then matches the real jelly that takes its
    // place.
    root.Add<Animator>().State(
        "Spread",
        Clip().Squash(
            kBody, {{0, {0.1f, 0.1f}}, {0.2f, {1.1f, 0.95f}, Ease::OutQuad}, {0.35f, {0.96f, 1.04f}}, {0.5f, {1, 1}}}));
    Emit(root, {Debris("FxDrop", {kPink}, {.count = 6, .speed = 200, .size = 13})});
}

// Edge is the component that makes it a wall of one sort or the other; the picture is all that
// differs besides.
template <class Edge>
void BuildWall(GameObject& root, Sprite sprite) {
    root.Add<Edge>();
    root.Add<SpriteRenderer>(sprite, DrawOrder::kWall);
}

// The picture is raised by `y` onto the board's rim, where the screen's side cannot cut it off.
template <class Marker>
void BuildMarker(GameObject& root, Sprite sprite, float y) {
    root.Add<Marker>();
    GameObject& picture = AddPicture(root, sprite, DrawOrder::kMarker).gameObject();
    picture.transform().SetLocalPosition(Vec2(0, y));
    // Takes y by value, because the tween is made after this builder has returned. The even number
    // of yoyo loops leaves the picture back at y.
    picture.Add<TweenAnimation>([y](GameObject& body) {
        return Tweens::LocalMoveY(body, y - 4, 0.35f).SetEase(Ease::InOutSine).SetLoops(10, LoopType::Yoyo);
    });
}

void BuildPortal(GameObject& root, const Flavour& flavour) {
    root.Add<AnimationRailPortal>();
    // The sprite name is put together from the flavour, so each flavour needs a picture called
    // Portal followed by its name.
    GameObject& mouth = AddPicture(root, fmt::format("Portal{}", flavour.Name()), DrawOrder::kMarker).gameObject();
    // Half a cell up, which is the upper edge of the cell and not its centre.
    mouth.transform().SetLocalPosition(Vec2(0, kCell / 2));
    Emit(mouth, {Twinkles(flavour.light, {.count = 5, .speed = 90, .size = 12})});
}

void BuildLightning(GameObject& root) {
    root.Add<LineRenderer>(LineStyle{.sprite = "FxBeam", .blend = Blend::Additive, .startWidth = 26, .endWidth = 26});
    root.Add<Lightning>();
    const auto setAlpha = [](GameObject& line, float alpha) { line.Get<LineRenderer>()->color.a = alpha; };
    // Lit has no clip, so the line stays as it is. The fade changes alpha alone, from 1 to 0 in
    // 0.3 s, and leaves the colour and the width untouched.
    root.Add<Animator>().State("Lit").State("LightningFadeOut", Clip().Float("", setAlpha, {{0, 1}, {0.3f, 0}}));
}

}  // namespace

void RegisterCells() {
    Templates::Register("SlotEmpty", BuildCell);
    Templates::Register("SlotEmptyRail", BuildCell);
    for (const OutlinePiece& piece : kOutline) {
        // Keeps a reference to the table row, which is valid later because kOutline has static
        // storage.
        Templates::Register(fmt::format("BoardOutline_{}", piece.type),
                            [&piece](GameObject& root) { BuildOutline(root, piece); });
    }
    Register(PlayingType::MovableBoardEffect,
             [](GameObject& root) { root.Add<SpriteRenderer>("SectionEdge", DrawOrder::kWall); });

    Templates::Register("RockCandy", BuildRockCandy);
    // Registered by name, since no effect kind stands for it.
    Templates::Register(kRockCandyShatter, BuildShatter);
    RegisterPicture("JellyLayer", "Jelly", DrawOrder::kJelly);
    Register(EffectType::JellyLayerMake, BuildJellySpread);
    RegisterPicture("Obstacle_pastrybag_tray", "Milk", DrawOrder::kBuried);

    Templates::Register("Wall", [](GameObject& root) { BuildWall<Wall>(root, "Wall"); });
    Templates::Register("DropWall", [](GameObject& root) { BuildWall<DropWall>(root, "DropWall"); });
    Templates::Register("BringDownStartInfo",
                        [](GameObject& root) { BuildMarker<AnimationBringdownEntry>(root, "BringDownEntry", -11); });
    Templates::Register("BringDownEndInfo",
                        [](GameObject& root) { BuildMarker<AnimationBringdownExit>(root, "BringDownExit", 15); });
    RegisterFlavours("EffPotal", BuildPortal);
    Templates::Register("Lightning", BuildLightning);
    RegisterPicture("DragLine", "DragLine", DrawOrder::kMarker);
    RegisterPicture("TutorialCursor", "TutorialCursor", DrawOrder::kBanner);
}

}  // namespace hm::art
