/*
 * Draws a jagged line between two objects and rebuilds it every frame from their current
 * positions. CreateLightning only fills in the fields; Start reads them to size the offsets and
 * style the renderer, so they have to be set before it runs. Update follows the anchors and renews
 * the offsets at a fixed rate. Once an anchor is gone or inactive, Remove starts the fade, which
 * ends by destroying the object.
 */
#include "board/chips/Lightning.h"

#include "board/BoardManager.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "platform/animation/Animator.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

constexpr Vec3 kInFrontOfCells{0, 0, -1};
constexpr float kJitter = 0.1f;  // Of the line's length.

bool IsActive(const Ref<GameObject>& anchor) { return anchor && anchor->ActiveInHierarchy(); }

}  // namespace

Lightning* Lightning::CreateLightning(int bend, GameObject& start, GameObject& end, Color color) {
    GameObject& object = ContentAssistant::main->GetItem("Lightning");
    AttachTo(&object, *BoardManager::main->slotGroup, kInFrontOfCells);
    Lightning* lightning = object.Get<Lightning>();
    lightning->bend = bend;
    lightning->start = start;
    lightning->end = end;
    lightning->color = color;
    return lightning;
}

void Lightning::Start() {
    // Update spaces the points by bend but loops over this vector, so bend must keep its value
    // from here on.
    bendPoint.resize(static_cast<std::size_t>(bend));
    line = Get<LineRenderer>();
    line->style.startColor = line->style.endColor = color;
    line->sortingLayer = SortingLayer::NameToID(sortingLayer);
    line->sortingOrder = sortingOrder;
}

void Lightning::Update() {
    if (!IsActive(start) || !IsActive(end)) return Remove();
    // Once Remove has been called, the ends stay where they were last seen.
    if (!destroing) {
        a = start->transform().Position();
        b = end->transform().Position();
    }
    // At a frequency of 20 the shape lasts 0.05 s. lastTime starts at -100, so the first pass
    // already shapes the line.
    if (Time::Now() > lastTime + 1 / frequency) Jitter();

    line->points.assign(1, a);
    for (const Vec3& offset : bendPoint) {
        // The start point is already in the list, so the size is the number of this bend: with
        // bend = 2 they sit at 1/3 and 2/3.
        const float along = static_cast<float>(line->points.size()) / static_cast<float>(bend + 1);
        line->points.push_back(Lerp(a, b, along) + offset);
    }
    line->points.push_back(b);
}

void Lightning::Jitter() {
    lastTime = Time::Now();
    const float reach = Length(b - a) * kJitter;
    for (Vec3& offset : bendPoint) {
        offset = {Random::Cosmetic().Range(-reach, reach), Random::Cosmetic().Range(-reach, reach), 0};
    }
}

void Lightning::Remove() {
    // Update calls this on every frame after an anchor is lost; the exchange lets only the first
    // call start the fade.
    if (!std::exchange(destroing, true)) StartRoutine(FadeOut());
}

Routine Lightning::FadeOut() {
    // A running animation may finish before the fade. Without an Animator the object goes at once.
    if (Animator* animator = Get<Animator>()) {
        while (animator->IsPlaying()) co_await NextFrame();
        animator->Play("LightningFadeOut");
        while (animator->IsPlaying()) co_await NextFrame();
    }
    gameObject().Destroy();
}

}  // namespace hm
