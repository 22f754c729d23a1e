/*
 * Builds the pieces that goals are about and the effects of reaching them: buried ginger men, the
 * friend to rescue, pockets, candies and finds that fly off, and flashes at the counter.
 * RegisterGoalPieces is the entry point and files each builder under an effect type or template
 * name. The builders make pictures, clips and particles; these clips scale, turn and swap pictures
 * but do not carry a flyer to its target.
 */
#include "board/blocks/goals/GoalBlocks.h"
#include "board/idle/IdleAnimations.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

// What flies to a goal's counter.
void BuildFlyer(GameObject& root, Sprite sprite, std::vector<Color> tail) {
    LiftOverDisplay(root);
    AddActor(root, sprite);
    // The candy swells briefly as it lifts off, then stays at 0.68 of its size.
    root.Add<Animator>().State("Lift", Clip().Scale(kBody, {{0, 1}, {0.12f, 1.1f}, {0.4f, 0.68f}}));
    // BuildFlyer owns its copy of the colours and hands it on, so callers can pass a temporary
    // list.
    Emit(root, {Tail(std::move(tail))});
}

// A find shows off for half a second before it flies.
void RegisterFind(auto type, const char* sprite) {
    // `type` is a template parameter because finds are filed under both EffectType and
    // PlayingType. The builder keeps the bare `sprite` pointer, so it must outlive the
    // registration.
    Register(type, [sprite](GameObject& root) {
        LiftOverDisplay(root);
        AddActor(root, sprite);
        root.Add<Animator>().State("Cheer",
                                   Wobble().Scale(kBody, {{0, 0.9f}, {0.25f, 1.35f, Ease::OutBack}, {0.55f, 1}}));
        Emit(root, {Rays(kGold, 180, 0.55f), Twinkles(kGold)});
    });
}

// This has no picture of its own; the sparks are all there is to see.
void BuildTrail(GameObject& root) {
    LiftOverDisplay(root);
    Emit(root, {Tail({kGold, kCream})});
}

void BuildCounterFlash(GameObject& root) {
    root.layer = Layer::UIInGame;
    Emit(root, {Flash(kGold, 110, 0.3f), Shockwave(kWhite, 100, 0.35f),
                Debris("FxStar", {kGold, kPink}, {.count = 6, .speed = 220, .size = 14})});
    // This must come after Emit, since it marks the systems that Emit has just added, so that the
    // canvas draws them with the counter.
    root.ForEachInChildren<ParticleSystem>(true, [](ParticleSystem& system) { system.drawnByCanvas = true; });
}

Clip Freed(Sprite cheering, float degrees, const Clip::Handler& sparkle) {
    // The frame goes at once, and its tag, being its child, goes with it. The figure then swings
    // past its final angle and settles: for -90 degrees it passes -82, -98 and -85 before it rests
    // at -90.
    return Clip()
        .At(0, Show(cheering))
        .At(0, sparkle)
        .Active("Frame", {{0, 0}})
        .Angle(kBody,
               {{0, 0}, {0.35f, degrees + 8, Ease::OutQuad}, {0.55f, degrees - 8}, {0.75f, degrees + 5}, {1, degrees}})
        .Scale(kBody, {{0, 1}, {0.35f, 1.22f, Ease::OutBack}, {1, 1}});
}

// Candies hide most of a buried figure, so its frame carries its face on a corner.
void AddGingerFrame(GameObject& root, float width) {
    SpriteRenderer& frame = AddPicture(root, "GingerFrame", DrawOrder::kOutline, "Frame");
    frame.size = Vec2(width, 2 * width);
    // The frame is `width` by twice `width` around its centre, so its top right corner is at
    // (width / 2, width). The tag sits 4 inside both edges.
    AddPicture(frame.gameObject(), "GingerTag", DrawOrder::kMarker, "Tag")
        .transform()
        .SetLocalPosition(Vec2(width / 2 - 4, width - 4));
}

// The figure is `cells` wide and twice as high.
void BuildGingerMan(GameObject& root, int cells) {
    // Figures of two cells and more share the large picture, which is stretched to the size set
    // below.
    const std::string sprite = cells == 1 ? "GingerMan" : "GingerManLarge";
    const float width = kCell * float(cells);
    root.Add<AnimationGingermanUnderTile>();
    AddGingerFrame(root, width);
    AddPicture(root, sprite, DrawOrder::kBuried).size = Vec2(width, 2 * width);
    // The ring and the speed of the sparks grow with the figure. An object takes one cued group,
    // so both freed states share this handler.
    const Clip::Handler sparkle = EmitOnCue(
        root, {Shockwave(kGold, 3.2f * width, 0.6f), Twinkles(kGold, {.count = 14, .speed = 6 * width, .size = 20})});
    Clip wave = Clip()
                    .At(0, Show(sprite + "Cheer"))
                    .At(0.3f, Show(sprite))
                    .At(0.6f, Show(sprite + "Cheer"))
                    .At(0.9f, Show(sprite));
    // SetIdle starts a wave only from NoMotion, so a late idle call cannot undo Upright or
    // Rotation_90. Both of those keep the cheering picture, as nothing in their clips swaps it
    // back.
    root.Add<Animator>()
        .State("NoMotion")
        .State("Wave", wave, "NoMotion")
        .State("Upright", Freed(sprite + "Cheer", 0, sparkle))
        .State("Rotation_90", Freed(sprite + "Cheer", -90, sparkle))
        .On("SetIdle", "Wave", "NoMotion")
        .On("NoRotation", "Upright")
        .On("Rotation", "Rotation_90");
}

void BuildRescueFriend(GameObject& root) {
    root.Add<RescueFriend>();
    AddPicture(root, "RescueFriend", DrawOrder::kBlock);
    root.Add<Animator>().State("NoMotion").State("Wave", Wobble()).On("SetIdle", "Wave");
}

void RegisterFlyers() {
    RegisterFlavours(EffectType::CandyCollectTailBlockRed, [](GameObject& root, const Flavour& flavour) {
        BuildFlyer(root, flavour.Candy(), {flavour.base, flavour.light});
    });
    RegisterFlavours(EffectType::CandyCollectTailRed, [](GameObject& root, const Flavour& flavour) {
        BuildFlyer(root, flavour.Candy(), {flavour.light, kWhite});
        // A second Emit adds the halo beside the tail that BuildFlyer has already attached.
        Emit(root, {Halo("FxRays", flavour.light, 130)});
    });
    Register(EffectType::CollectMakeRainbowBlock,
             [](GameObject& root) { BuildFlyer(root, "CandyRainbow", AllFlavours()); });
    Register(PlayingType::PocketCollect, [](GameObject& root) { BuildFlyer(root, "CandyRolling", {kPink}); });
    RegisterFind(EffectType::BringDownEffectSwallowHat, "BringDownHat");
    RegisterFind(EffectType::BringDownEffectSwallowBag, "BringDownBag");
    RegisterFind(EffectType::BringDownEffectSwallowShoes, "BringDownShoes");
    RegisterFind(PlayingType::EffectDiggingCollect, "FindCandy");
    RegisterFind(PlayingType::EffectDiggingCollectTreasureG1, "FindGold");
    RegisterFind(PlayingType::EffectDiggingCollectTreasureG2, "FindSilver");
    RegisterFind(PlayingType::EffectDiggingCollectTreasureG3, "FindBronze");
    Register(EffectType::BringDownEffectTrail, BuildTrail);
}

}  // namespace

void RegisterGoalPieces() {
    RegisterFlyers();
    Register(EffectType::BringDownEffectLight, [](GameObject& root) {
        Emit(root, {Flash(kGold, 190, 0.5f), Shockwave(kCream, 160, 0.45f)});
    });
    Register(EffectType::BringDownUIEffectDecrease, BuildCounterFlash);
    Register(EffectType::CollectBonusReward, BuildCounterFlash);
    int width = 0;
    for (const char* name : {"Eff_Saveginger_21", "Eff_Saveginger_42", "Eff_Saveginger_63", "Eff_Saveginger_84"}) {
        // The width is counted up as each builder is made and captured by value: 21 gives 1 cell,
        // 42 gives 2, 63 gives 3 and 84 gives 4. The order of the names therefore sets the sizes,
        // so a new name in the middle would shift those after it.
        Templates::Register(name, [cells = ++width](GameObject& root) { BuildGingerMan(root, cells); });
    }
    Templates::Register("Obstacle_gingerman_idle", BuildRescueFriend);
    RegisterStillBlock<Pocket>("Obstacle_Pocket");
}

}  // namespace hm::art
