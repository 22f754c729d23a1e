/*
 * Supplies ready-made particle settings and attaches them to objects. The recipe functions return
 * plain Emitter values, which callers may adjust, delay with After or combine; nothing plays until
 * Emit, EmitOnCue or a caller turns them into particle systems. One-shot recipes use a burst with
 * a duration of 0, Gather emits for a limited time, and Halo, Glints and Tail loop.
 */
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

constexpr float kGravity = 950;

// Additive emitters go to the light order and the rest to the debris order, so a flash and the
// bits it throws out are sorted apart without the caller's help.
int OrderOf(const Emitter& emitter) {
    return emitter.blend == Blend::Additive ? DrawOrder::kLight : DrawOrder::kDebris;
}

// The shared base of the flash, rays and rings: one glowing particle. The fade is a share of the
// lifetime, so a light of 0.5 s dims over its last 0.35 s.
Emitter Light(Sprite sprite, Color color, float size, float seconds) {
    return {.sprites = {sprite},
            .blend = Blend::Additive,
            .duration = 0,
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .colors = {color},
            .fadeOut = 0.7f};
}

// The scales multiply the emitter's size: a Flash of 190 grows from 0.6 * 190 = 114 to 190.
Emitter Scaled(Emitter emitter, float from, float to) {
    emitter.startScale = from;
    emitter.endScale = to;
    return emitter;
}

}  // namespace

// Adds one particle system per emitter to the same object, so it may be called again to add more.
// Systems added without it, such as a chip's halo, don't get the GameEffect layer from here.
void Emit(GameObject& object, std::initializer_list<Emitter> emitters) {
    for (const Emitter& emitter : emitters) {
        object.Add<ParticleSystem>(emitter, OrderOf(emitter)).sortingLayer = SortingLayer::GameEffect;
    }
}

Clip::Handler EmitOnCue(GameObject& object, std::initializer_list<Emitter> emitters) {
    // The emitters sit on a child that starts switched off, so they don't play along with the
    // object itself. The handler switches the child on and restarts its systems; the restart
    // matters from the second cue on, when the child is already active.
    GameObject& cue = object.AddChild("Cue");
    Emit(cue, emitters);
    cue.SetActive(false);
    return [cue = Ref<GameObject>(cue)](GameObject&) {
        cue->SetActive(true);
        cue->ForEachInChildren<ParticleSystem>(false, [](ParticleSystem& system) { system.Restart(); });
    };
}

// The delay is added, not replaced, so nested calls sum up.
Emitter After(float seconds, Emitter emitter) {
    emitter.delay += seconds;
    return emitter;
}

Emitter Flash(Color color, float size, float seconds) { return Scaled(Light("FxGlow", color, size, seconds), 0.6f, 1); }

Emitter Rays(Color color, float size, float seconds) {
    Emitter rays = Scaled(Light("FxRays", color, size, seconds), 0.4f, 1);
    rays.angle = {0, 30};
    rays.spin = 70;
    return rays;
}

Emitter Shockwave(Color color, float size, float seconds) {
    return Scaled(Light("FxRing", color, size, seconds), 0.15f, 1);
}

// A Shockwave run backwards: a ring of 150 closes to 37.5. It is widest at birth, so it fades in,
// and its fade-out is cut from 0.7 to 0.25 to keep it visible while it closes.
Emitter Implosion(Color color, float size, float seconds) {
    Emitter ring = Scaled(Light("FxRing", color, size, seconds), 1, 0.25f);
    ring.fadeIn = 0.4f;
    ring.fadeOut = 0.25f;
    return ring;
}

Emitter Ghost(Sprite sprite, float from, float to, float seconds) {
    // The size is the sprite's own width, so a scale of 1 matches the picture.
    return Scaled({.sprites = {sprite},
                   .duration = 0,
                   .burst = 1,
                   .lifetime = seconds,
                   .size = sprite.Size().x,
                   .fadeOut = 0.25f},
                  from, to);
}

// Directions from -40 to 220 degrees centre on straight up and leave out the 100 degrees below.
// The default speed of 260 gives bits between 117 and 260, and gravity then pulls them down.
Emitter Debris(Sprite sprite, std::vector<Color> colors, Scatter scatter) {
    return {.sprites = {sprite},
            .duration = 0,
            .burst = scatter.count,
            .lifetime = {0.4f, 0.7f},
            .radius = {6, 20},
            .direction = {-40, 220},
            .evenly = true,
            .speed = {scatter.speed * 0.45f, scatter.speed},
            .drag = 1.5f,
            .gravity = kGravity,
            .size = {scatter.size * 0.7f, scatter.size * 1.3f},
            .endScale = 0.55f,
            .angle = {0, 360},
            .spin = {-420, 420},
            .colors = std::move(colors),
            .fadeOut = 0.3f};
}

// Without gravity, the strong drag lets the sparks shoot out and hang. `scatter.size` is the
// smallest size here, and the largest is twice that.
Emitter Twinkles(Color color, Scatter scatter) {
    return {.sprites = {"FxTwinkle"},
            .blend = Blend::Additive,
            .duration = 0,
            .burst = scatter.count,
            .lifetime = {0.3f, 0.6f},
            .radius = {8, 22},
            .evenly = true,
            .speed = {scatter.speed * 0.4f, scatter.speed},
            .drag = 4,
            .size = {scatter.size, scatter.size * 2},
            .endScale = 0.2f,
            .spin = {-120, 120},
            .colors = {color, kWhite}};
}

// Puffs start at 0.6 of their size and swell while they fade. The header's default size of 40
// gives 28 to 40.
Emitter Dust(Color color, Scatter scatter) {
    return {.sprites = {"FxPuff"},
            .duration = 0,
            .burst = scatter.count,
            .lifetime = {0.35f, 0.55f},
            .radius = {8, 18},
            .evenly = true,
            .speed = {scatter.speed * 0.6f, scatter.speed},
            .drag = 4,
            .size = {scatter.size * 0.7f, scatter.size},
            .startScale = 0.6f,
            .angle = {0, 360},
            .spin = {-60, 60},
            .colors = {color.WithAlpha(0.7f)},
            .fadeOut = 0.8f};
}

Emitter Gather(std::vector<Color> colors, float radius, float seconds) {
    constexpr float kFlight = 0.3f;
    // The negative speed pulls sparks inwards and covers the radius in exactly one lifetime: from
    // 80 out, 80 / 0.3 * 0.3 brings them to the centre as they die. Emission stops one flight
    // early, so the last spark lands at `seconds`. Below 0.3 s the duration is held at 0.
    return {.sprites = {"FxTwinkle"},
            .blend = Blend::Additive,
            .duration = std::max(seconds - kFlight, 0.0f),
            .burst = 8,
            .rate = 60,
            .lifetime = kFlight,
            .radius = radius,
            .speed = -radius / kFlight,
            .orbit = 160,
            .size = {22, 38},
            .endScale = 0.5f,
            .colors = std::move(colors),
            .fadeIn = 0.3f,
            .fadeOut = 0.2f};
}

// Each particle fades in as the one before fades out, so the light is steady.
Emitter Halo(Sprite sprite, Color color, float size) {
    // A new particle is born every 0.6 s and lives 1.2 s, half of it fading in and half fading
    // out. At any moment after the first round two overlap, with strengths such as 0.25 and 0.75
    // that add up to 1.
    constexpr float kRound = 0.6f;
    return {.sprites = {sprite},
            .blend = Blend::Additive,
            .duration = kRound,
            .loop = true,
            .burst = 1,
            .lifetime = 2 * kRound,
            .size = size,
            .startScale = 0.85f,
            .angle = {0, 30},
            .spin = 35,
            .colors = {color},
            .fadeIn = 0.5f,
            .fadeOut = 0.5f};
}

// At 1.5 a second and 0.6 s of life, about one glint is visible at a time.
Emitter Glints(float perSecond) {
    return {.sprites = {"FxTwinkle"},
            .blend = Blend::Additive,
            .loop = true,
            .rate = perSecond,
            .lifetime = 0.6f,
            .radius = {12, 28},
            .size = {16, 26},
            .spin = 90,
            .fadeIn = 0.4f,
            .fadeOut = 0.5f};
}

// Particles are shed in world space, so they stay behind a moving object and form the tail.
Emitter Tail(std::vector<Color> colors) {
    return {.sprites = {"FxGlow", "FxTwinkle"},
            .loop = true,
            .rate = 70,
            .lifetime = {0.2f, 0.4f},
            .radius = {0, 10},
            .speed = {0, 30},
            .size = {22, 44},
            .endScale = 0.2f,
            .colors = std::move(colors),
            .fadeOut = 0.7f,
            .worldSpace = true};
}

}  // namespace hm::art
