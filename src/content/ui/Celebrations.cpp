/*
 * Puts together two celebrations, fireworks and a star that lands in its socket, and registers a
 * builder for each under its template name. A builder gives its root tweens and particle emitters
 * and is then done: what happens when is fixed by the delays and tween lengths it sets. Both use
 * the same sparks and the same way of placing an emitter on the canvas.
 */
#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

using namespace Ui;

// The fall lasts this long, and the glow and the sparks wait this long, so that they go off as the
// star lands.
constexpr float kStarLandingSeconds = 0.25f;

void Emit(GameObject& parent, Vec2 at, Emitter emitter) {
    ParticleSystem& particles = Node(parent, "Particles", {at}).Add<ParticleSystem>(std::move(emitter));
    particles.drawnByCanvas = true;
    particles.overflowsScreen = true;
}

Emitter Streamers(float delay) {
    return {.sprites = {"Streamer", "Confetti", "Confetti"},
            .delay = delay,
            .burst = 34,
            .lifetime = {1.5f, 2.2f},
            .speed = {260, 820},
            .drag = 2.6f,
            .gravity = 420,
            .size = {13, 20},
            .angle = {0, 360},
            .spin = {-260, 260},
            .tumble = {200, 620},
            .colors = {Theme::kBerry, Theme::kHoney, Theme::kMint, Theme::kSky, Theme::kCream}};
}

Emitter Sparks(float delay) {
    return {.sprites = {"Sparkle"},
            .delay = delay,
            .burst = 14,
            .lifetime = {0.4f, 0.7f},
            .radius = 30,
            .evenly = true,
            .speed = {260, 480},
            .drag = 4,
            .size = {22, 40},
            .endScale = 0.2f,
            .colors = {Theme::kHoney, Color::White()}};
}

void BuildFireworks(GameObject& root) {
    constexpr std::array<Vec2, 4> kPlaces{{{-200, 270}, {210, 310}, {0, 380}, {-170, 120}}};
    RectTransform::Of(root);
    // The four places go off at 0.1, 0.35, 0.6 and 0.85 seconds, with streamers and sparks
    // together at each.
    float delay = 0.1f;
    for (const Vec2& at : kPlaces) {
        Emit(root, at, Streamers(delay));
        Emit(root, at, Sparks(delay));
        delay += 0.25f;
    }
}

// The star falls into its socket, and lands with a flash.
void BuildStarBurst(GameObject& root) {
    RectTransform::Of(root);
    GameObject& star = Picture(root, "Star").gameObject();
    star.transform().SetLocalScale(2.6f);
    star.transform().SetLocalAngle(40);
    // The turn from 40 to 0 is joined to the fall, so both end at 0.25 s. The swell to 1.15 and
    // the return to 1 add 0.22 s, which makes 0.47 s in all.
    star.Add<TweenAnimation>([](GameObject& o) {
        return Tweens::Sequence(o)
            .Append(Tweens::Scale(o, 1, kStarLandingSeconds).SetEase(Ease::InCubic))
            .Join(Tweens::LocalRotate(o, 0, kStarLandingSeconds))
            .Append(Tweens::Scale(o, 1.15f, 0.08f))
            .Append(Tweens::Scale(o, 1, 0.14f));
    });
    Emit(root, {},
         {.sprites = {"Glow"},
          .blend = Blend::Additive,
          .delay = kStarLandingSeconds,
          .burst = 1,
          .lifetime = 0.45f,
          .size = 200,
          .endScale = 1.7f,
          .fadeOut = 1});
    Emit(root, {}, Sparks(kStarLandingSeconds));
}

}  // namespace

void RegisterCelebrations() {
    Templates::Register(kFireworksTemplate, BuildFireworks);
    Templates::Register(kStarBurstTemplate, BuildStarBurst);
}

}  // namespace hm
