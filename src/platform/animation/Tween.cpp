/*
 * Creates tweens and gives callers handles to them. A handle holds just an id, and each call looks
 * the state up in the TweenList, so calls on an ended tween find nothing and do nothing. The
 * factories wrap a getter and a setter, or a custom step, in a function of progress and pass it to
 * Run, which registers the state. Sequence registers a state without a step, and Append and Join
 * then move other tweens out of the list into it.
 */
#include "platform/animation/Tween.h"

#include <cmath>

#include "platform/animation/TweenList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace hm {
namespace {

// Id 0 belongs to the default handle, which never had a tween.
TweenState* StateOf(std::uint64_t id) { return id == 0 ? nullptr : Service<TweenList>().Find(id); }

// Moves the step's state from the list into the sequence. The step's handle finds nothing
// afterwards, so its ease, delay, loops and callback must be set before this.
void AddStep(std::uint64_t sequenceId, std::uint64_t stepId, bool withPrevious) {
    TweenState* sequence = StateOf(sequenceId);
    // If the sequence has ended, the step is not taken and plays on by itself. A sequence appended
    // to itself would end up owning itself.
    if (!sequence || sequenceId == stepId) return;
    if (auto step = Service<TweenList>().Take(stepId)) sequence->AddStep(std::move(step), withPrevious);
}

// Takes the handle by value, so the coroutine keeps its own copy and does not depend on the
// caller's. The wait also ends when the tween is killed or loses its target.
Routine WaitWhilePlaying(Tween tween) {
    while (tween.IsPlaying()) co_await NextFrame();
}

Tween MoveAlongAxis(GameObject& target, int axis, float to, float seconds) {
    Transform* transform = &target.transform();
    const auto set = [=](float value) {
        // Reads the whole position again at each write, so tweens on different axes of one object
        // don't undo each other.
        Vec3 position = transform->LocalPosition();
        position[axis] = value;
        transform->SetLocalPosition(position);
    };
    return Tweens::Value(
        target, [=] { return transform->LocalPosition()[axis]; }, set, to, seconds);
}

template <class T>
Tween TransformValue(GameObject& target, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds) {
    Transform* transform = &target.transform();
    return Tweens::Value(
        target, [=] { return (transform->*get)(); }, [=](T value) { (transform->*set)(value); }, to, seconds);
}

Tween TurnTheShortWay(GameObject& target, float (Transform::*get)() const, void (Transform::*set)(float), float to,
                      float seconds) {
    Transform* transform = &target.transform();
    // Moves the start by whole turns to within 180 degrees of `to`. From 350 to 10, the remainder
    // of 340 is -20, so the turn runs from -10 up to 10 instead of back through 180.
    const auto nearStart = [=] { return to + std::remainder((transform->*get)() - to, 360.0f); };
    return Tweens::Value(
        target, nearStart, [=](float degrees) { (transform->*set)(degrees); }, to, seconds);
}

// Jolts go to roughly opposite sides in turn, and die away; the first and the last are no offset at all.
Vec3 Jolt(std::uint32_t seed, int index, int count) {
    if (index <= 0 || index >= count) return Vec3(0);
    const float scatter = RandomStream(seed + std::uint64_t(index)).Range(-kPi / 2, kPi / 2);
    const float angle = kPi * float(index) + scatter;
    // With a count of 5, jolts 1 to 4 have the lengths 1, 0.8, 0.6 and 0.4.
    return Vec3(std::cos(angle), std::sin(angle), 0) * (1 - float(index - 1) / float(count));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = StateOf(id_)) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = StateOf(id_)) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (TweenState* state = StateOf(id_)) {
        // A negative number means forever, and 0 still plays once.
        state->passes = passes < 0 ? kForever : std::max(passes, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (TweenState* state = StateOf(id_)) state->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (TweenState* state = StateOf(id_)) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween step) const {
    AddStep(id_, step.id_, false);
    return *this;
}

Tween Tween::Join(Tween step) const {
    AddStep(id_, step.id_, true);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The next Append starts after the gap, as it starts at the sequence's duration. A Join still
    // starts with the last step, before the gap.
    if (TweenState* state = StateOf(id_)) state->duration += seconds;
    return *this;
}

bool Tween::IsPlaying() const { return StateOf(id_) != nullptr; }

void Tween::Kill() const {
    // Just marks the state, which the list removes at the end of its Advance. A callback can
    // therefore kill its own tween while it is running.
    if (TweenState* state = StateOf(id_)) state->ended = true;
}

Routine Tween::WaitForEnd() const { return WaitWhilePlaying(*this); }

Tween Tweens::Run(GameObject& target, float seconds, Step step) {
    auto state = std::make_unique<TweenState>();
    state->target = target;
    // Remembers which use of a pooled object this is, so the tween ends rather than move the
    // object in its next life.
    state->targetEpoch = target.PoolEpoch();
    // With a duration of 0, the first step after the delay goes straight to the end.
    state->duration = std::max(seconds, 0.0f);
    state->step = std::move(step);
    return Tween(Service<TweenList>().Add(std::move(state)));
}

Tween Tweens::Move(GameObject& target, Vec3 worldPosition, float seconds) {
    return TransformValue(target, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tweens::LocalMove(GameObject& target, Vec3 position, float seconds) {
    return TransformValue(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tweens::LocalMoveX(GameObject& target, float x, float seconds) { return MoveAlongAxis(target, 0, x, seconds); }

Tween Tweens::LocalMoveY(GameObject& target, float y, float seconds) { return MoveAlongAxis(target, 1, y, seconds); }

Tween Tweens::Scale(GameObject& target, Vec3 scale, float seconds) {
    return TransformValue(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tweens::Scale(GameObject& target, float scale, float seconds) { return Scale(target, Vec3(scale), seconds); }

Tween Tweens::Rotate(GameObject& target, float worldDegrees, float seconds) {
    return TurnTheShortWay(target, &Transform::Angle, &Transform::SetAngle, worldDegrees, seconds);
}

Tween Tweens::LocalRotate(GameObject& target, float degrees, float seconds) {
    return TurnTheShortWay(target, &Transform::LocalAngle, &Transform::SetLocalAngle, degrees, seconds);
}

Tween Tweens::RotateBy(GameObject& target, float degrees, float seconds) {
    // Adds to the angle read at the first call and never wraps it, so 720 degrees makes two full
    // turns. The lambda is mutable to keep `from` between calls.
    return Run(target, seconds, [&transform = target.transform(), degrees, from = 0.0f](float t, bool first) mutable {
        if (first) from = transform.LocalAngle();
        transform.SetLocalAngle(from + degrees * t);
    });
}

// Writes the alpha alone, leaving the other channels free to change meanwhile. The tween's target
// is the sprite's object, so Tweens::Kill on that object ends the fade.
Tween Tweens::Fade(SpriteRenderer& sprite, float alpha, float seconds) {
    const Ref<SpriteRenderer> faded = sprite;
    return Value(
        sprite.gameObject(), [faded] { return faded->color.a; }, [faded](float a) { faded->color.a = a; }, alpha,
        seconds);
}

Tween Tweens::Shake(GameObject& target, float seconds, float strength, int vibrato) {
    // At least two stretches, since with one both of its ends would be zero jolts and nothing
    // would move. A vibrato of 10 over 0.5 seconds gives 5 stretches.
    const int count = std::max(2, int(float(vibrato) * seconds));
    const std::uint32_t seed = Random::Cosmetic().Next();
    auto step = [=, &transform = target.transform(), origin = Vec3(0)](float t, bool first) mutable {
        if (first) origin = transform.LocalPosition();
        const float jolts = t * float(count);
        const int index = int(jolts);
        // Slides from one jolt to the next: with 5 stretches, t = 0.5 is halfway between jolts 2
        // and 3. At t = 1 both are zero, which leaves the object on its origin.
        const Vec3 offset = Lerp(Jolt(seed, index, count), Jolt(seed, index + 1, count), jolts - float(index));
        transform.SetLocalPosition(origin + offset * strength);
    };
    // Linear keeps the jolts evenly spaced in time.
    return Run(target, seconds, step).SetEase(Ease::Linear);
}

// The missing step makes TweenState::Pose drive the children instead. The duration of 0 grows with
// each step, so a sequence left empty ends at its first advance.
Tween Tweens::Sequence(GameObject& target) { return Run(target, 0, {}).SetEase(Ease::Linear); }

void Tweens::Kill(const GameObject& target) { Service<TweenList>().Kill(target); }

bool Tweens::IsTweening(const GameObject& target) { return Service<TweenList>().IsTweening(target); }

}  // namespace hm
