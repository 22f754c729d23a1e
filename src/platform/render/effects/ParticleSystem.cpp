/*
 * Draws particles as a function of time, keeping nothing about any of them between frames. `Draw`
 * walks the births recent enough to be alive, seeds a `Dice` from the run and the birth's number,
 * and works out motion, size and colour from the age. The order in which values are rolled is
 * therefore part of the result: lifetime, then `MotionAt`, then `LookAt`. `run_` holds the start,
 * stop and seed of the current run, and `path_` where a world-space emitter has been.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

// SplitMix64: each particle has a stream of its own, and draws the same values from it in every frame.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }
    // Keeps the top 24 bits, as many as a float holds exactly, so the fraction reaches 0 but never
    // 1.
    float Roll(Spread spread) { return Lerp(spread.min, spread.max, float(Next() >> 40) / (1 << 24)); }
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        // `choices` must not be empty, as the remainder would divide by zero.
        return choices[std::size_t(Next() % choices.size())];
    }

private:
    std::uint64_t state_;
};

Vec2 Heading(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }
// Rotates `v` by the angle whose cosine and sine are `heading`.
Vec2 Turned(Vec2 v, Vec2 heading) { return {v.x * heading.x - v.y * heading.y, v.x * heading.y + v.y * heading.x}; }

struct Birth {
    std::uint64_t number;
    double time;
    std::optional<float> fan;  // its place in an even burst, from 0 to 1
};

// Calls `visit` for each particle born from `from` up to and including `to`.
template <class Visit>
void ForEachBirth(const Emitter& emitter, double from, double to, const Visit& visit) {
    // Nothing is born before time 0, and a negative value must not reach the unsigned casts below.
    from = std::max(from, 0.0);
    if (emitter.rate > 0) {
        // With a rate of 10, from 0.25 to 0.5, n runs from 3 to 5: births at 0.3, 0.4 and 0.5.
        for (auto n = std::uint64_t(std::ceil(from * emitter.rate)); double(n) <= to * emitter.rate; ++n) {
            // Steady births take even numbers and burst births odd ones, so no two share a random
            // stream.
            visit(Birth{2 * n, double(n) / emitter.rate});
        }
    }
    // Without a loop the period is longer than `to`, so round 0 is the only one that fits.
    const double period = emitter.loop && emitter.duration > 0 ? emitter.duration : 2 * std::abs(to) + 1;
    const auto count = std::uint64_t(emitter.burst);
    for (auto round = std::uint64_t(std::ceil(from / period)); double(round) * period <= to; ++round) {
        for (std::uint64_t i = 0; i < count; ++i) {
            // Half a step in from each end: a burst of 4 over 0 to 360 degrees flies at 45, 135,
            // 225 and 315, and the two ends of a full circle do not coincide.
            const auto fan = emitter.evenly ? std::optional((float(i) + 0.5f) / float(count)) : std::nullopt;
            visit(Birth{2 * (round * count + i) + 1, double(round) * period, fan});
        }
    }
}

struct Motion {
    Vec2 position, velocity;
};

// The exact solution for a particle under drag and a steady pull.
Motion MotionAt(const Emitter& emitter, Dice& dice, std::optional<float> fan, Vec2 pull, float age) {
    const auto [first, last] = emitter.direction;
    const Vec2 heading = Heading(fan ? Lerp(first, last, *fan) : dice.Roll(emitter.direction));
    const Vec2 inArea{dice.Roll({-0.5f, 0.5f}), dice.Roll({-0.5f, 0.5f})};
    const Vec2 start = inArea * emitter.area + heading * dice.Roll(emitter.radius);
    const Vec2 launch = heading * dice.Roll(emitter.speed);
    const Vec2 orbit = Heading(dice.Roll(emitter.orbit) * age);

    // `coast` is the integral of `decay` over the age, and `fall` that of `coast`. Without drag
    // both formulas would divide by zero, so their limits are used: at age 2, `coast` is 2 and
    // `fall` is 2.
    const float decay = std::exp(-emitter.drag * age);
    const float coast = emitter.drag > 0 ? (1 - decay) / emitter.drag : age;
    const float fall = emitter.drag > 0 ? (age - coast) / emitter.drag : age * age / 2;
    // The orbit turns start and launch but not the pull, which keeps its direction. A particle
    // without launch speed reports its heading, so that `alignToMotion` still has a way to face.
    return {Turned(start + launch * coast, orbit) + pull * fall,
            Turned(launch == Vec2(0) ? heading : launch * decay, orbit) + pull * coast};
}

Color ColorAt(const Emitter& emitter, Dice& dice, float progress) {
    Color color =
        (emitter.colors.empty() ? Color() : dice.Pick(emitter.colors)) * Lerp(Color(), emitter.endTint, progress);
    // A fade of 0 never passes its test, so neither division meets zero. With `fadeOut` 0.4,
    // progress 0.9 leaves a quarter of the alpha.
    if (progress < emitter.fadeIn) color.a *= progress / emitter.fadeIn;
    if (1 - progress < emitter.fadeOut) color.a *= (1 - progress) / emitter.fadeOut;
    return color;
}

Quad LookAt(const Emitter& emitter, Dice& dice, const Motion& motion, float age, float progress) {
    const Sprite& sprite = dice.Pick(emitter.sprites);
    // Halfway through, growth from 0 to 1 has reached 0.75, and shrinking from 1 to 0 is still at
    // 0.75.
    const float eased = progress * (2 - progress);
    // Growth is quickest at the start, and shrinking at the end.
    const float scale =
        Lerp(emitter.startScale, emitter.endScale, emitter.endScale > emitter.startScale ? eased : progress * progress);
    const float width = dice.Roll(emitter.size) * scale;
    const float shape = sprite ? sprite.Size().y / sprite.Size().x : 1;
    // The cosine flattens the height to look like a turn about the x axis: at 60 degrees half of
    // it is left.
    const Vec2 size(width * emitter.stretch, width * shape * Heading(dice.Roll(emitter.tumble) * age).x);

    float angle = dice.Roll(emitter.angle);
    angle += dice.Roll(emitter.spin) * age;
    if (emitter.alignToMotion) angle += std::atan2(motion.velocity.y, motion.velocity.x) / kRadiansPerDegree;
    const Vec2 heading = Heading(angle);

    Quad quad = sprite.Stretched(Rect::Around(Vec2(0), size), ColorAt(emitter, dice, progress));
    for (Vertex& corner : quad.corners) corner.position = motion.position + Turned(corner.position, heading);
    return quad;
}

}  // namespace

void ParticleSystem::Play() {
    // Once emission has ended this restarts even if particles are still in flight, and they
    // vanish.
    if (!run_ || Age() >= EmissionEnd()) Restart();
}

void ParticleSystem::Restart() {
    // The run count sits below the serial number, so that playing again gives different particles.
    run_ = Run{.start = Time::Now(), .seed = Dice(Serial() << 32 | ++runCount_).Next()};
    // Its times count from the previous run's start.
    path_.Clear();
}

void ParticleSystem::Stop() {
    if (!run_ || run_->stop) return;
    // Still within the delay, nothing has been born, so there is nothing to let live out.
    if (Age() <= 0) return Clear();
    run_->stop = Age();
}

bool ParticleSystem::IsPlaying() const { return run_ && Age() < EmissionEnd() + emitter.lifetime.max; }

// Negative during the delay. This and `EmissionEnd` need a run, so callers test `run_` first.
double ParticleSystem::Age() const { return Time::Now() - run_->start - emitter.delay; }

double ParticleSystem::EmissionEnd() const {
    return std::min<double>(run_->stop.value_or(INFINITY), emitter.loop ? INFINITY : emitter.duration);
}

void ParticleSystem::Draw(DrawList& list) {
    if (!IsPlaying() || emitter.sprites.empty()) return;
    const double now = Age();
    const Affine& world = transform().World();
    const Affine toLocal = world.Inverse();
    const Vec2 here = transform().Position();
    // Gravity grows with the object's scale, then goes into local space to undo its rotation: at
    // scale 2, a gravity of 100 is 200 in the world and 100 here.
    const Vec2 pull = toLocal.ApplyToVector({0, -emitter.gravity * std::sqrt(std::abs(world.Determinant()))});
    // Must precede the births below, since `Path::At` needs a stop.
    if (emitter.worldSpace) path_.Record(now, here, emitter.lifetime.max);

    std::vector<Quad>& quads = list.Scratch();
    ForEachBirth(emitter, now - emitter.lifetime.max, std::min(now, EmissionEnd()), [&](const Birth& birth) {
        Dice dice(Dice(run_->seed + birth.number).Next());
        const float age = float(now - birth.time), lifetime = dice.Roll(emitter.lifetime);
        // The walk reaches back by the longest lifetime, so shorter-lived particles are dropped
        // here. This also keeps a lifetime of 0 out of the division below.
        if (age >= lifetime) return;
        Motion motion = MotionAt(emitter, dice, birth.fan, pull, age);
        // Shifts the particle back to where the emitter was at its birth.
        if (emitter.worldSpace) motion.position += toLocal.ApplyToVector(path_.At(birth.time) - here);
        quads.push_back(LookAt(emitter, dice, motion, age, age / lifetime));
    });
    list.Add(quads, color, emitter.blend);
    if (overflowsScreen) list.KeepOverflowing(quads, color, emitter.blend);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

}  // namespace hm
