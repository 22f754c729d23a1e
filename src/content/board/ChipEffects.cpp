/*
 * Builds the effects of candies being made, crushed and mixed, along with the rainbow effects and
 * the score digits. A burst is put together from short emitters, many of them delayed so that they
 * follow one another. Effects that run along a line take their timing from a Sweep, which sets
 * when the comets leave and how fast they fly, and AddSweep passes the comets and beams to a
 * LineSweep. RegisterChipEffects binds the builders to their kinds; the coloured ones are written
 * once and run for each flavour.
 */
#include "board/score/ScoreEffect.h"
#include "board/spawn/LineSweep.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

// The farthest that a crush can travel along a row, from one edge cell to the other.
constexpr int kLongestSweep = kBoardWidth - 1;  // In cells.
constexpr float kUpright = 90;

// The pace of a line of crushes, which its picture keeps.
struct Sweep {
    // In seconds from the start of the effect. The builders delay their flashes by the same value,
    // so that those go off as the comets leave.
    float start;  // When it leaves the centre.
    float secondsPerCell;
    float thickness = 1;
};
// At 0.04 s for a cell the comets cover 25 cells a second; the wide sweep starts later and covers
// 20. A change in the pace of the crushes has to be made here too, or picture and board drift
// apart.
constexpr Sweep kLineSweep{0.16f, 0.04f};
constexpr Sweep kCrossSweep{0.11f, 0.04f, 1.15f};
constexpr Sweep kWideSweep{0.3f, 0.05f};

// One sprite is sent out after the delay. Its speed is the width of a cell divided by the time for
// a cell, which is what keeps it level with the crushes.
Emitter Comet(Sweep sweep, Color color, float length, float direction) {
    return {.sprites = {"FxComet"},
            .delay = sweep.start,
            .duration = 0,
            .burst = 1,
            .radius = -length / 3,
            .direction = direction,
            .speed = kCell / sweep.secondsPerCell,
            .size = length * sweep.thickness,
            .alignToMotion = true,
            .colors = {color},
            .fadeIn = 0.08f,
            .fadeOut = 0.15f};
}

// Stays until the longest sweep is over and 0.15 s more. On a board nine cells wide, kLineSweep
// would give 8 x 0.04 + 0.15 = 0.47 s.
Emitter Beam(Sweep sweep, Color color, float thickness) {
    return {.sprites = {"FxBeam"},
            .blend = Blend::Additive,
            .delay = sweep.start,
            .duration = 0,
            .burst = 1,
            .lifetime = kLongestSweep * sweep.secondsPerCell + 0.15f,
            .size = 2 * thickness * sweep.thickness,
            .colors = {color},
            .fadeIn = 0.25f,
            .fadeOut = 0.6f};
}

// Two comets that fly apart along a line, over a beam.
void AddSweep(GameObject& root, Sweep sweep, Color color, float degrees, float sideways = 0) {
    GameObject& line = root.AddChild("Line");
    line.transform().SetLocalAngle(degrees);
    // Moves the line across its own direction: up or down when it lies flat, left or right
    // otherwise. The test knows just these two cases, so the angle should be 0 or kUpright.
    line.transform().SetLocalPosition(degrees == 0 ? Vec2(0, sideways) : Vec2(sideways, 0));
    LineSweep& fitting = line.Add<LineSweep>();
    // Each way gets a coloured comet of 190 and a shorter white one of 140 with the same pace,
    // which makes the bright core. That is four comets for a line.
    for (const float way : {0.0f, 180.0f}) Emit(line, {Comet(sweep, color, 190, way), Comet(sweep, kWhite, 140, way)});
    // Must run before the beam is added below. The walk takes in the children of the line, so
    // later it would list the beams as comets too.
    line.ForEachInChildren<ParticleSystem>(true, [&](ParticleSystem& comet) { fitting.comets.emplace_back(comet); });

    GameObject& light = line.AddChild("Beam");
    Emit(light, {Beam(sweep, color.WithAlpha(0.75f), 88), Beam(sweep, kWhite, 20)});
    // Starts from the beam's own object, which keeps the comets out of this list.
    light.ForEachInChildren<ParticleSystem>(true, [&](ParticleSystem& beam) { fitting.beams.emplace_back(beam); });
}

// The colours and the candy come from the flavour alone, so this one builder serves the whole
// SimpleChipCrush family.
void BuildChipBurst(GameObject& root, const Flavour& flavour) {
    Emit(root, {Ghost(flavour.Candy(), 1.25f, 0.2f, 0.14f), Flash(flavour.base.WithAlpha(0.7f), 140, 0.3f),
                Shockwave(flavour.light.WithAlpha(0.55f), 100, 0.28f),
                Debris("FxShard", {flavour.base, flavour.light}, {.count = 6, .speed = 360, .size = 27}),
                Twinkles(flavour.light, {.count = 3, .speed = 220, .size = 15})});
}

// `cells` is the width of what it crushes.
void AddBlast(GameObject& root, Color color, std::vector<Color> shards, float cells) {
    // The other sizes and speeds follow from this width, so a blast grows as a whole. For 5 cells
    // the coloured flash is 7 cells across and 15 stars fly; for 7 cells there are 21.
    const float size = cells * kCell;
    const int count = int(cells * 3);
    Emit(root, {Flash(color.WithAlpha(0.5f), size * 1.4f, 0.5f), Flash(kWhite, size * 0.5f, 0.18f),
                Rays(color, size * 1.2f, 0.5f), Shockwave(kWhite, size, 0.35f),
                After(0.08f, Shockwave(color, size * 1.1f, 0.5f)),
                Debris("FxStar", std::move(shards), {.count = count, .speed = size * 1.9f, .size = 28}),
                Twinkles(color, {.count = count, .speed = size * 2.2f, .size = 22})});
}

void BuildBombBurst(GameObject& root, const Flavour& flavour) {
    Emit(root, {Ghost(flavour.Candy(ChipType::SimpleBomb), 1.1f, 2.2f, 0.14f)});
    // Five cells is the width of a single bomb's blast; the double bomb passes 7.
    AddBlast(root, flavour.base, {flavour.base, flavour.light, kWhite}, 5);
}

// The bomb type is a template argument, so that each version is a plain function of root and
// flavour, as RegisterFlavours expects.
template <ChipType kType>
void BuildLineBurst(GameObject& root, const Flavour& flavour) {
    // The implosion fills the 0.16 s before the sweep starts; flash and shards then go off as the
    // comets leave.
    Emit(root, {Ghost(flavour.Candy(kType), 1, 1.45f, 0.22f), Implosion(flavour.light, 170, kLineSweep.start),
                After(kLineSweep.start, Flash(flavour.light, 190, 0.35f)),
                After(kLineSweep.start, Debris("FxShard", {flavour.base, kWhite}, {.speed = 380, .size = 26}))});
    // HBomb lies flat, and whatever other type is given stands upright.
    AddSweep(root, kLineSweep, flavour.base, kType == ChipType::HBomb ? 0 : kUpright);
}

void BuildCross(GameObject& root) {
    Emit(root, {Ghost("CandyAnyH", 1.1f, 1.7f, 0.2f), Ghost("CandyAnyV", 1.1f, 1.7f, 0.2f),
                Implosion(kWhite, 200, kCrossSweep.start), After(kCrossSweep.start, Rays(kGold, 280, 0.5f)),
                After(kCrossSweep.start, Shockwave(kPink, 240, 0.4f))});
    // Both arms use the same Sweep, so they leave the centre together at 0.11 s, 1.15 times as
    // thick as a plain line.
    AddSweep(root, kCrossSweep, kPink, 0);
    AddSweep(root, kCrossSweep, kPink, kUpright);
}

// The angle and the candy are the whole difference between the flat and the upright mix.
void BuildWideLine(GameObject& root, Sprite candy, float degrees) {
    Emit(root, {Ghost("CandyAnyBomb", 1.2f, 3.2f, 0.36f), Ghost(candy, 1, 2.4f, 0.38f),
                Gather({kGold, kPink}, 150, kWideSweep.start), After(kWideSweep.start, Flash(kWhite, 340, 0.35f)),
                After(kWideSweep.start, Shockwave(kGold, 320, 0.45f))});
    // Three parallel lines one cell apart cover three rows or columns. They share kWideSweep, so
    // their comets fly side by side.
    AddSweep(root, kWideSweep, kPink, degrees, -kCell);
    AddSweep(root, kWideSweep, kGold, degrees);
    AddSweep(root, kWideSweep, kPink, degrees, kCell);
}

void BuildDoubleBomb(GameObject& root) {
    // A second, wider ring at 0.25 s follows the first blast, which starts at once and spans the
    // same 7 cells.
    Emit(root, {Ghost("CandyAnyBomb", 1.5f, 4, 0.18f), After(0.25f, Shockwave(kGold, 7 * kCell, 0.6f))});
    AddBlast(root, kPink, AllFlavours(), 7);
}

// The piece is hidden while this plays, so it shows the piece taking shape.
void BuildBirth(GameObject& root, Sprite piece, Color color, float seconds) {
    AddActor(root, piece);
    // The keys must rise in time, so the duration has to be more than about 0.27 s for the third
    // to come after 0.2 s. With 0.5 s they fall at 0, 0.2, 0.375 and 0.47. The picture is at full
    // size 0.03 s before the end, so the real piece can replace it without a jump.
    root.Add<Animator>().State(
        "Form",
        Clip().Scale(kBody, {{0, 0.5f}, {0.2f, 1.4f, Ease::OutQuad}, {seconds * 0.75f, 0.94f}, {seconds - 0.03f, 1}}));
    Emit(root, {Implosion(color, 170, 0.2f), After(0.12f, Rays(color, 190, seconds - 0.14f)),
                After(0.12f, Flash(kWhite, 130, 0.3f)), After(0.15f, Shockwave(color, 130, 0.3f))});
}

template <ChipType kType>
void BuildBombBirth(GameObject& root, const Flavour& flavour) {
    BuildBirth(root, flavour.Candy(kType), flavour.light, 0.5f);
}

GameObject& AddSpinningRainbow(GameObject& parent, float secondsPerTurn, std::string name = kBody) {
    SpriteRenderer& gloss = AddActor(parent, "RainbowGloss", std::move(name));
    // The gloss is the parent yet must be drawn over the wheel, its child, hence one step more.
    gloss.sortingOrder += 1;
    // The animator sits on the wheel, so the gloss keeps still while the colours turn beneath it.
    // It also leaves the gloss free for the clips of the caller, which scale or move the whole
    // rainbow.
    AddActor(gloss.gameObject(), "RainbowWheel", "Wheel")
        .gameObject()
        .Add<Animator>()
        .Loop("Spin", Clip().Angle("", {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}));
    return gloss.gameObject();
}

void BuildRainbowAtWork(GameObject& root) {
    AddSpinningRainbow(root, 0.5f);
    // Swell ends at 1.35, where Throb begins and ends, so neither the change of state nor the loop
    // shows a jump.
    root.Add<Animator>()
        .State("Swell", Clip().Scale(kBody, {{0, 1}, {0.25f, 1.35f, Ease::OutBack}}), "Throb")
        .Loop("Throb", Clip().Scale(kBody, {{0, 1.35f}, {0.15f, 1.2f}, {0.3f, 1.35f}}));
    // The count of 0 removes the single burst; the loop and the rate below make it a steady stream
    // instead. Nothing in this builder ends the stream or the throbbing, so whoever spawns the
    // effect has to.
    Emitter sparks = Twinkles(kWhite, {.count = 0, .speed = 380});
    sparks.colors = AllFlavours();
    sparks.duration = 1;
    sparks.loop = true;
    sparks.rate = 40;
    Emit(root, {Shockwave(kWhite, 220, 0.4f), Halo("FxRays", kWhite, 260), Halo("FxGlow", kPink, 220), sparks});
}

void BuildRainbowThrow(GameObject& root) {
    AddActor(root, "RainbowStar");
    // One full turn every 0.6 s. It is linear so that the speed does not change where the loop
    // starts again.
    root.Add<Animator>().Loop("Spin", Clip().Angle(kBody, {{0, 0}, {0.6f, -360, Ease::Linear}}));
    Emit(root, {Tail(AllFlavours())});
}

constexpr float kRainbowsCharge = 2.5f;

// The two rainbows circle each other ever faster, and merge.
void BuildRainbowsCharging(GameObject& root) {
    GameObject& pair = root.AddChild("Pair");
    pair.transform().SetLocalPosition(Vec2(1, -21));
    // The names differ because the clip below finds each rainbow by its path.
    AddSpinningRainbow(pair, 0.6f, "A");
    AddSpinningRainbow(pair, 0.6f, "B");
    Clip clip;
    // The same keys serve both, mirrored by side: out to 62 and -62 by 0.5 s, then together at 0
    // by 2 s. They swell as one until 2.35 s and have vanished at 2.58 s, slightly after the
    // charge ends.
    for (const auto& [path, side] : {std::pair("Pair/A", 1.0f), std::pair("Pair/B", -1.0f)}) {
        clip.X(path, {{0, 10 * side}, {0.5f, 62 * side, Ease::OutBack}, {2, 0, Ease::InCubic}})
            .Scale(
                path,
                {{0, 1}, {2, 1.35f}, {2.35f, 2.3f, Ease::OutBack}, {kRainbowsCharge, 1.2f, Ease::InQuad}, {2.58f, 0}});
    }
    // 1440 degrees are four turns in the 2 s before they meet, slow at first and fastest at the
    // end. The turn joins the same clip, so it keeps time with the moves.
    root.Add<Animator>().State("Charge", clip.Angle("Pair", {{0, 0}, {2, 1440, Ease::InQuad}}));
    // Placed on the pair, not the root, so that the bursts share its offset and centre on the
    // point where the rainbows meet.
    Emit(pair, {Gather(AllFlavours(), 230, kRainbowsCharge), Rays(kWhite, 520, kRainbowsCharge + 0.4f),
                After(0.9f, Implosion(kPink, 460, 0.5f)), After(1.5f, Implosion(kGold, 520, 0.5f)),
                After(2, Flash(kWhite, 380, 0.5f)), After(2.1f, Implosion(kWhite, 620, 0.4f))});
}

// A ring of each colour runs out just behind the crushes, which gain a cell every 0.1 s.
void BuildRainbowRings(GameObject& root) {
    // Ten cells a second for 1.2 s carries a ring 12 cells out.
    constexpr float kSpeed = kCell / 0.1f, kSeconds = 1.2f;
    for (const Flavour& flavour : kFlavours) {
        // Eighteen stars spread evenly over 360 degrees stand 20 apart. Each flavour turns its
        // ring 5 degrees further and starts 0.045 s later, so flavour 2 starts at 10 degrees after
        // 0.09 s and its stars fly between those of flavour 0.
        Emit(root, {{.sprites = {"FxStar"},
                     .delay = 0.045f * float(flavour.id),
                     .duration = 0,
                     .burst = 18,
                     .lifetime = kSeconds,
                     .direction = {5.0f * float(flavour.id), 360 + 5.0f * float(flavour.id)},
                     .evenly = true,
                     .speed = kSpeed,
                     .size = 40,
                     .startScale = 0.4f,
                     .spin = 240,
                     .colors = {flavour.base}},
                    After(0.07f * float(flavour.id),
                          Shockwave(flavour.base.WithAlpha(0.28f), 1.4f * kSpeed * kSeconds, kSeconds))});
    }
    Emit(root, {Flash(kWhite, 520, 0.3f), Rays(kCream.WithAlpha(0.45f), 1100, 0.9f)});
}

void BuildScore(GameObject& root) {
    // Six places hold a score of up to 999999.
    constexpr int kDigits = 6;
    LiftOverDisplay(root);
    ScoreEffect& score = root.Add<ScoreEffect>();
    // The digits start without a sprite and are listed in the order they are made; the component
    // holds them from then on.
    for (int i = 0; i < kDigits; ++i) score.ImageScoresDigit.emplace_back(AddActor(root, {}, "Digit"));
    // Indexed by flavour id below, so the order must be that of the ids, red first and purple
    // last.
    ScoreEffect::Font* fonts[] = {&score.SpriteImageFontRed,    &score.SpriteImageFontOrange,
                                  &score.SpriteImageFontYellow, &score.SpriteImageFontGreen,
                                  &score.SpriteImageFontBlue,   &score.SpriteImageFontPurple};
    for (const Flavour& flavour : kFlavours) {
        // Starts again at 0 for each colour, so that a sprite's place in the font is the digit it
        // shows. For a flavour named Red the first is ScoreDigitRed0.
        int digit = 0;
        for (std::string& sprite : *fonts[flavour.id]) sprite = fmt::format("ScoreDigit{}{}", flavour.Name(), digit++);
    }
}

void RegisterRainbowEffects() {
    // Takes 0.7 s, longer than the 0.5 s of the bombs, through the same builder.
    Register(BlockType::RainbowBombMake, [](GameObject& root) { BuildBirth(root, "CandyRainbow", kWhite, 0.7f); });
    Register(BlockType::RainbowBombUse, BuildRainbowAtWork);
    Register(EffectType::RainbowThrow, BuildRainbowThrow);
    Register(BlockType::RainbowRainbowMixMake, BuildRainbowsCharging);
    Register(EffectType::RainbowRainbowMixRemove, BuildRainbowRings);
    Register(EffectType::RainbowIdleAnimation, [](GameObject& root) { Emit(root, {Glints(4)}); });
}

}  // namespace

void RegisterChipEffects() {
    // Families are given by their red member, and the other colours follow from it in enum order.
    RegisterFlavours(BlockType::BombMakeRed, BuildBombBirth<ChipType::SimpleBomb>);
    RegisterFlavours(BlockType::HBombMakeRed, BuildBombBirth<ChipType::HBomb>);
    RegisterFlavours(BlockType::VBombMakeRed, BuildBombBirth<ChipType::VBomb>);
    RegisterFlavours(EffectType::SimpleChipCrushRed, BuildChipBurst);
    RegisterFlavours(EffectType::BombCrushRed, BuildBombBurst);
    RegisterFlavours(EffectType::HBombCrushRed, BuildLineBurst<ChipType::HBomb>);
    RegisterFlavours(EffectType::VBombCrushRed, BuildLineBurst<ChipType::VBomb>);
    Register(EffectType::BombBombMixCrush, BuildDoubleBomb);
    Register(EffectType::HVBombMixCrush, BuildCross);
    // Passes the flat candy with 0 degrees and, on the next line, the upright one with kUpright;
    // picture and angle have to agree.
    Register(EffectType::HBombBombMixCrush, [](GameObject& root) { BuildWideLine(root, "CandyAnyH", 0); });
    Register(EffectType::VBombBombMixCrush, [](GameObject& root) { BuildWideLine(root, "CandyAnyV", kUpright); });
    Register(EffectType::ScoreEffect, BuildScore);
    RegisterRainbowEffects();
}

}  // namespace hm::art
