/*
 * Builds the creatures and machines that act on the board: two kinds of crow, slimes, pastry bags
 * and jam jars, with the effects they throw or leave behind. The crows share their builders and
 * differ through Bird constants; slimes and pastry bags share AddPoses, which makes one child
 * object per pose. Jam and chocolate drops share BuildThrownDrop and Splat. RegisterCreatures ties
 * the builders to template names and effect types, and supplies the names of the drop effects
 * before it registers them.
 */
#include "board/blocks/acting/CandyFactory.h"
#include "board/blocks/acting/Crow.h"
#include "board/blocks/acting/GreenSlime.h"
#include "board/blocks/acting/PastryBag.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

constexpr Color kSlime = Color::Hex(0x84e83c);
constexpr Color kMagic = Color::Hex(0xd070ff);

// --- Birds ---

struct Bird {
    // Prefix of the sprite names: "Crow" with the pose "Up" gives "CrowUp".
    const char* name;
    Color feathers;
    float bodyScale;  // What the rules scale its body to.
    // The types under which RegisterBirdEffects files this bird's three effects.
    PlayingType hop, hit, flight;

    Sprite Pose(const char* pose) const { return fmt::format("{}{}", name, pose); }
};
// The bird effects hold references to these constants, so they must live as long as the program.
constexpr Bird kCrow{
    "Crow", Color::Hex(0x8ea0cc), 0.9f, PlayingType::CrowMove, PlayingType::CrowBeAttacked, PlayingType::CrowRemove};
constexpr Bird kMagicalCrow{"MagicalCrow",
                            Color::Hex(0xdcc8ff),
                            0.8f,
                            PlayingType::MagicalCrowMove,
                            PlayingType::MagicalCrowBeAttacked,
                            PlayingType::MagicalCrowRemove};
constexpr float kBirdScale = 0.92f;  // Of its picture on screen.
// One beat is half Up and half Down, 0.09 s each.
constexpr float kWingBeat = 0.18f;
// A little longer than the 0.54 s that the hop's three wing beats take.
constexpr float kHopSeconds = 0.58f;

// The object whose child "Body" is the bird, at its size on screen once something above is scaled by `outerScale`.
GameObject& AddPerch(GameObject& parent, float outerScale = 1) {
    // Dividing by `outerScale` makes the product come out at kBirdScale for either bird. The
    // magical crow's perch is 0.92 / 0.8 = 1.15, and 1.15 * 0.8 is 0.92 again. `outerScale` must
    // not be zero.
    GameObject& perch = parent.AddChild("Perch");
    perch.transform().SetLocalScale(kBirdScale / outerScale);
    return perch;
}

// Two beats show Up at 0 and 0.18 s and Down at 0.09 and 0.27 s. The length is set explicitly
// because the last event falls half a beat before the end; without it a loop could cut the last
// Down pose short.
Clip Flapping(const Bird& bird, int beats) {
    Clip clip;
    for (int beat = 0; beat < beats; ++beat) {
        clip.At(kWingBeat * float(beat), Show(bird.Pose("Up")))
            .At(kWingBeat * (float(beat) + 0.5f), Show(bird.Pose("Down")));
    }
    return clip.Lasting(kWingBeat * float(beats));
}

template <class Block>
void BuildBird(GameObject& root, const Bird& bird) {
    // The body scale sits on Figure, which is also the object handed to the block as ObjHide, so
    // the whole picture hangs below it.
    GameObject& figure = root.AddChild("Figure");
    figure.transform().SetLocalScale(bird.bodyScale);
    root.Add<Block>().ObjHide = figure;
    AddPicture(AddPerch(figure, bird.bodyScale), bird.Pose("Idle"), DrawOrder::kBlock);
    // Four beats end at 0.72 s, and the Idle pose returns at 0.75 s, just as the body is back at
    // height 0. The animator is on the root, hence the full path to the body.
    Clip flutter = Flapping(bird, 4)
                       .Y("Figure/Perch/Body", {{0, 0}, {0.3f, 9}, {0.5f, 7}, {0.75f, 0}})
                       .At(0.75f, Show(bird.Pose("Idle")));
    root.Add<Animator>().State("NoMotion").State("Flutter", flutter).On("SetIdle", "Flutter");
}

// An effect in which the bird plays one clip.
Animator& AddBirdActor(GameObject& root, Sprite pose, float outerScale = 1) {
    // The animator sits on the perch, so clips reach the body through kBody and leave the root's
    // own transform alone.
    GameObject& perch = AddPerch(root, outerScale);
    AddActor(perch, pose);
    return perch.Add<Animator>();
}

// The builders capture `bird` by reference and run later, so pass an object of static lifetime,
// never a temporary.
void RegisterBirdEffects(const Bird& bird) {
    Register(bird.hop, [&bird](GameObject& root) {
        AddBirdActor(root, bird.Pose("Up"))
            .State("Hop", Flapping(bird, 3).Y(
                              kBody, {{0, 0}, {kHopSeconds / 2, 24, Ease::OutQuad}, {kHopSeconds, 0, Ease::InQuad}}));
    });
    Register(bird.hit, [&bird](GameObject& root) {
        AddBirdActor(root, bird.Pose("Hit")).State("Hit", Wobble().Scale(kBody, {{0, 1}, {0.08f, 1.3f}, {0.4f, 1}}));
        // Debris falls too fast for feathers. A fifth of its gravity (950 / 5 = 190) and a drag of
        // 4 instead of 1.5 make them float.
        Emitter feathers = Debris("FxFeather", {bird.feathers}, {.count = 9, .speed = 330, .size = 20});
        feathers.gravity /= 5;
        feathers.drag = 4;
        feathers.lifetime = {0.4f, 0.56f};
        Emit(root, {Flash(kWhite, 130, 0.25f), feathers});
    });
    Register(bird.flight, [&bird](GameObject& root) {
        LiftOverDisplay(root);
        // The loop flaps on the spot; the clip itself adds no travel.
        AddBirdActor(root, bird.Pose("Up")).Loop("Fly", Flapping(bird, 1));
    });
}

void BuildSpellCasting(GameObject& root) {
    // There is no Figure here, so the perch's 1.15 gives the usual size when the root itself is
    // scaled by 0.8. The bird draws back until 0.45 s and lunges until 0.62 s; the gathered sparks
    // arrive by 0.6 s, and the flash starts at 0.5 s to meet the lunge.
    AddBirdActor(root, kMagicalCrow.Pose("Up"), kMagicalCrow.bodyScale)
        .State("Cast",
               Flapping(kMagicalCrow, 5)
                   .At(0.95f, Show(kMagicalCrow.Pose("Idle")))
                   .Position(kBody, {{0, {0, 0}}, {0.45f, {8, 16}}, {0.62f, {-14, 2}, Ease::InQuad}, {1, {0, 0}}})
                   .Angle(kBody, {{0, 0}, {0.45f, -14}, {0.62f, 20}, {1, 0}}));
    Emit(root, {Gather({kMagic, kWhite}, 80, 0.6f), After(0.5f, Flash(kMagic, 190, 0.4f))});
}

// The puff and sparks start at 0.06 s, while the ring is still closing, so the parts read as one
// hit. Two effect types share this builder.
void BuildSpell(GameObject& root) {
    Emit(root, {Implosion(kMagic, 150, 0.15f), After(0.06f, Dust(kMagic, {.count = 8, .speed = 120, .size = 52})),
                After(0.06f, Twinkles(kMagic))});
}

// --- Slimes and pastry bags ---

// `name` is the prefix of its sprites, and `lift` the poses' offset from the root.
void AddPoses(StunnableBlock& block, std::string_view name, Clip acting, Color splash, Vec2 lift = Vec2(0)) {
    // Makes one pose as a child with its own picture and records it in the block's table. Just the
    // kIdle pose starts active; the others wait switched off. The object is returned so that an
    // animator can be added to it.
    const auto addPose = [&](StunnableBlock::Pose pose, const char* look) -> GameObject& {
        GameObject& object = block.gameObject().AddChild(look);
        object.transform().SetLocalPosition(lift);
        AddPicture(object, fmt::format("{}{}", name, look), DrawOrder::kBlock);
        object.SetActive(pose == StunnableBlock::kIdle);
        block.poses[pose] = object;
        return object;
    };
    addPose(StunnableBlock::kIdle, "Idle");
    // The acting pose uses the Idle picture too, but as a separate object, so its clip never
    // distorts the resting one.
    addPose(StunnableBlock::kActing, "Idle").Add<Animator>().State("Act", std::move(acting));
    addPose(StunnableBlock::kStunned, "Stunned")
        .Add<Animator>()
        .State("Hit", Jolt(), "Reel")
        .Loop("Reel", Sway(4, 1.4f));
    GameObject& dead = addPose(StunnableBlock::kDead, "Dead");
    // The drops are cued by the clip rather than started with the object, so they burst as the
    // Burst state begins.
    dead.Add<Animator>().State(
        "Burst", Jolt().At(0, EmitOnCue(dead, {Debris("FxDrop", {splash}, {.count = 12, .speed = 340})})));
}

void BuildSlime(GameObject& root) {
    AddPoses(root.Add<GreenSlimeParent>(), "Slime",
             Clip().Squash(kBody, {{0, {1, 1}},
                                   {0.3f, {0.85f, 1.22f}},
                                   {0.55f, {1.3f, 0.76f}},
                                   {0.8f, {0.92f, 1.1f}},
                                   {1, {1.1f, 0.92f}},
                                   {1.2f, {1, 1}}}),
             kSlime);
}

void BuildSlimeChild(GameObject& root) {
    // This must match the template name registered in RegisterCreatures.
    root.Add<GreenSlimeChild>().CrushPoolObjectTemplate = "SlimeSplash";
    AddPicture(root, "SlimeChild", DrawOrder::kOverChip);
    root.Add<Animator>()
        .State("Grow", PopIn(0.35f))
        .State("Pop", Clip().Scale(kBody, {{0, 1}, {0.2f, 1.3f, Ease::OutQuad}}).Alpha(kBody, {{0.05f, 1}, {0.2f, 0}}))
        .On("SetLevelDown", "Pop");
}

void BuildPastryBag(GameObject& root) {
    // The poses are shifted by minus PosOffset, which cancels an equal shift of the root.
    AddPoses(root.Add<PastryBag>(), "PastryBag",
             Clip().Squash(kBody, {{0, {1, 1}},
                                   {0.45f, {1.28f, 0.74f}},
                                   {0.6f, {0.76f, 1.36f}, Ease::OutQuad},
                                   {1.3f, {1, 1}, Ease::OutElastic}}),
             kChocolate, -Vec2(PastryBag::PosOffset));
}

// --- Jam ---

void BuildJamJar(GameObject& root, const Flavour& flavour) {
    // The component is added first because its CreateCount sets how many fill states the loop
    // below makes.
    const int full = root.Add<CandyFactory>(flavour.id).CreateCount;
    const auto jar = [&](int fill) { return Sprite(fmt::format("JamJar{}{}", flavour.Name(), fill)); };
    AddPicture(root, jar(0), DrawOrder::kBlock);
    const Clip::Handler splash =
        EmitOnCue(root, {Debris("FxDrop", {flavour.base, flavour.light}, {.count = 7, .speed = 240, .size = 12})});
    Animator& animator = root.Add<Animator>().State("0");
    for (int fill = 1; fill <= full; ++fill) {
        // Each InputJam moves the jar up by one state, since the trigger is tied to the state
        // before. With a count of 3 the path is 0, 1, 2, 3, and no InputJam transition leads out
        // of 3.
        animator.State(std::to_string(fill), Jolt().At(0, Show(jar(fill))).At(0, splash))
            .On("InputJam", std::to_string(fill), std::to_string(fill - 1));
    }
    // Boil shows the full jar and shakes until EndWating arrives. Spray then throws the drops,
    // swaps to the empty picture at 0.1 s and returns to state "0", from which the jar can fill
    // again.
    animator.Loop("Boil", Clip().At(0, Show(jar(full))).Angle(kBody, {{0, 0}, {0.06f, 6}, {0.18f, -6}, {0.24f, 0}}))
        .State("Spray", Jolt().At(0, splash).At(0.1f, Show(jar(0))), "0")
        .On("ExplodeJam", "Boil")
        .On("EndWating", "Spray");
}

// It is thrown for a second, and then has half a second more in which to be gone.
void BuildThrownDrop(GameObject& root, Color color) {
    AddActor(root, "FxDrop").color = color;
    // The drop swells in mid-flight and shrinks to nothing just after the one-second mark, so it
    // is gone on arrival.
    root.Add<Animator>().State("Fly", Clip().Scale(kBody, {{0, 0.6f}, {0.5f, 1.9f}, {1, 1.4f}, {1.05f, 0}}));
    // The trail is in world space, so its drops stay where they were shed. At 30 a second with 0.3
    // s of life, about 9 are alive at once.
    Emit(root, {Flash(kCream, 150, 1.1f),
                {.sprites = {"FxDrop"},
                 .rate = 30,
                 .lifetime = 0.3f,
                 .size = {10, 18},
                 .endScale = 0.2f,
                 .colors = {color},
                 .worldSpace = true}});
}

Emitter Splat(Color color) {
    // Starts at half the sprite's size and ends at 1.25 times it. The random turn keeps repeated
    // splats from looking alike.
    Emitter splat = Ghost("FxSplat", 0.5f, 1.25f, 0.45f);
    splat.angle = {0, 360};
    splat.colors = {color};
    splat.fadeOut = 0.5f;
    return splat;
}

void BuildSplash(GameObject& root, Color color) { Emit(root, {Splat(color), Debris("FxDrop", {color}, {.size = 14})}); }

void BuildChocolateDrop(GameObject& root) {
    BuildThrownDrop(root, kChocolate);
    // The splat waits out the one-second flight on the same object. It lasts 0.45 s and so ends at
    // 1.45 s, within the half second that remains.
    Emit(root, {After(1, Splat(kChocolate))});
}

// Only the purple jam is named in the table.
void SupplyDropNames() {
    for (const Flavour& flavour : kFlavours) {
        // A flavour whose shoot effect already has a name is left as it is. The shoot name decides
        // for the pair, so the spread name is skipped with it.
        if (!SpawnStringEffect::Get(EffectType::JamShootRed + flavour.id).empty()) continue;
        SpawnStringEffect::Supply(EffectType::JamShootRed + flavour.id, fmt::format("JamShoot{}", flavour.Name()));
        SpawnStringEffect::Supply(EffectType::JamSpreadRed + flavour.id, fmt::format("JamSpread{}", flavour.Name()));
    }
    SpawnStringEffect::Supply(EffectType::ThrowingChocolateDrop, "ThrowingChocolateDrop");
}

}  // namespace

void RegisterCreatures() {
    Templates::Register("Eff_Crow_idle", [](GameObject& root) { BuildBird<Crow>(root, kCrow); });
    Templates::Register("Eff_MC_idle", [](GameObject& root) { BuildBird<MagicalCrow>(root, kMagicalCrow); });
    RegisterBirdEffects(kCrow);
    RegisterBirdEffects(kMagicalCrow);
    Register(PlayingType::MagicalCrowAttack, BuildSpellCasting);
    Register(PlayingType::MagicalCrowAttackedBlock, BuildSpell);
    Register(PlayingType::BossAttack, BuildSpell);

    Templates::Register("Obstacle_Slime_body_idle", BuildSlime);
    Templates::Register("Obstacle_Slime_idle", BuildSlimeChild);
    Templates::Register("SlimeSplash", [](GameObject& root) { BuildSplash(root, kSlime); });
    Templates::Register("Obstacle_pastrybag_idle", BuildPastryBag);

    // The drop types get their names before their builders are registered below; keep this order.
    SupplyDropNames();
    Register(EffectType::ThrowingChocolateDrop, BuildChocolateDrop);
    RegisterFlavours("Eff_jam_", BuildJamJar);
    RegisterFlavours(EffectType::JamShootRed,
                     [](GameObject& root, const Flavour& jam) { BuildThrownDrop(root, jam.base); });
    RegisterFlavours(EffectType::JamSpreadRed,
                     [](GameObject& root, const Flavour& jam) { BuildSplash(root, jam.base); });
}

}  // namespace hm::art
