/*
 * Applies sorting to particle systems at Start, and can destroy the object when its particles are
 * done. Later changes to the sorting fields have no effect on their own.
 */
#include "board/spawn/ParticleEffect.h"

#include "platform/render/effects/ParticleSystem.h"

namespace hm {
namespace {

void Sort(ParticleSystem& particles, const std::string& layer, int order) {
    particles.sortingLayer = SortingLayer::NameToID(layer);
    particles.sortingOrder = order;
}

}  // namespace

void ParticleEffect::Start() {
    ParticleSystem* particles = Get<ParticleSystem>();
    if (!particles) return;
    Sort(*particles, sortingLayer, sortingOrder);
    // The duration is read once, here. An object without a particle system has already returned
    // above, so it is never destroyed by this component.
    if (killAfterLifetime) StartRoutine(Kill(particles->TotalSeconds()));
}

Routine ParticleEffect::Kill(float seconds) {
    co_await Seconds(seconds);
    gameObject().Destroy();
}

void ParticleEffectIncChildren::Start() {
    gameObject().ForEachInChildren<ParticleSystem>(
        true, [this](ParticleSystem& particles) { Sort(particles, sortingLayer, sortingOrder); });
}

}  // namespace hm
