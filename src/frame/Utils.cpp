/*
 * Gathers stateless helpers for waiting, number and time texts, object trees and device queries.
 * WaitFor and LookAtTarget are routines that do a little work each frame, while the others finish
 * within the call. The object helpers change components in place, some of them throughout the
 * children, and the device helpers ask the current SystemServices.
 */
#include "frame/Utils.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <fmt/core.h>

#include "platform/animation/Tweener.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

void SwitchSprites(GameObject* object, bool on, bool includeInactive) {
    if (!object) return;
    object->ForEachInChildren<SpriteRenderer>(includeInactive, [on](SpriteRenderer& sprite) { sprite.SetEnabled(on); });
}

// The first major.minor.patch in the text; missing parts are 0.
std::array<int, 3> VersionIn(std::string_view text) {
    std::array<int, 3> version{};
    // Without a digit the search gives npos, which min cuts to the text's length; the text is then
    // empty and the version stays 0.0.0.
    text.remove_prefix(std::min(text.size(), text.find_first_of("0123456789")));
    // Nine digits at most keep each part within int. Scanning stops at the first mismatch, so "iOS
    // 17.4" gives 17, 4 and 0.
    std::sscanf(std::string(text).c_str(), "%9d.%9d.%9d", &version[0], &version[1], &version[2]);
    return version;
}

}  // namespace

Routine Utils::WaitFor(std::function<bool()> predicate, float delay) {
    for (float held = 0; held <= delay;) {
        // One false reading sets the count back to 0. Even with a delay of 0 the predicate must
        // therefore hold once while time passes, because the loop goes on while held equals the
        // delay.
        held = predicate() ? held + Time::UnscaledDelta() : 0;
        co_await NextFrame();
    }
}

std::string Utils::GetCurrencyNumberString(double number) {
    return FormatWhole(number, SystemServices::Current().Info().language);
}

std::string Utils::GetTimeFormat(int seconds) {
    // Each unit is a running total, and the remainders are taken when formatting: 90061 seconds
    // are 1501 minutes, 25 hours and 1 day, shown as "1d:01:01:01".
    const int minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (hours < 1) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours % 24, minutes % 60, seconds % 60);
    return days < 1 ? clock : fmt::format("{}d:{}", days, clock);
}

// Clamping comes before the cast, because converting a double outside the range of int is
// undefined.
int Utils::ConvertToTimestamp(DateTime time) { return int(std::clamp<double>(time.UnixSeconds(), INT_MIN, INT_MAX)); }
float Utils::ConvertToTimestampDouble(DateTime time) { return float(time.UnixSeconds()); }
DateTime Utils::UnixTimeStampToDateTime(double seconds) { return DateTime::FromUnixSeconds(seconds); }

Vec3 Utils::Bezier(float t, Vec3 start, Vec3 control, Vec3 target) {
    t = Clamp01(t);
    // Three interpolations make the curve: at t = 0.5 the result is a quarter of start, half of
    // control and a quarter of target.
    return Lerp(Lerp(start, control, t), Lerp(control, target, t), t);
}

Routine Utils::LookAtTarget(Ref<GameObject> objThrowItem, float throwFlyingTime) {
    for (float elapsed = 0; objThrowItem && elapsed < throwFlyingTime; elapsed += Time::Delta()) {
        const Vec3 before = objThrowItem->transform().Position();
        co_await NextFrame();
        // The object may be destroyed while the routine waits, so the reference is tested again
        // before use.
        if (!objThrowItem) co_return;
        Transform& flyer = objThrowItem->transform();
        // The frame's movement is taken into the object's own axes, so the angle found below is
        // the turn still missing, not an absolute rotation.
        const Vec2 heading = flyer.World().Inverse().ApplyToVector(flyer.Position() - before);
        // atan2 gets x first, which measures the angle from the local y axis: a heading of (1, 0)
        // gives 90 degrees and a turn of -90. A frame without movement keeps the rotation.
        if (heading != Vec2(0)) flyer.Rotate(-std::atan2(heading.x, heading.y) / kRadiansPerDegree);
    }
}

std::string Utils::GetResourcesStringFile(std::string_view path) { return Resources::Read(path).value_or(""); }

void Utils::EnableAllSpriteRenderer(GameObject* object) { SwitchSprites(object, true, true); }
void Utils::DisableAllSpriteRenderer(GameObject* object) { SwitchSprites(object, false, false); }

std::string Utils::StringReplaceAt(std::string text, std::size_t index, char character) {
    // An index at or beyond the end leaves the text unchanged.
    if (index < text.size()) text[index] = character;
    return text;
}

void Utils::SetLayers(GameObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) SetLayers(*child, layer);
}

void Utils::ResetTweener(GameObject& object) {
    // Looks at the object's own components only; tweeners on children are left alone.
    for (const auto& component : object.Components()) {
        auto* tweener = dynamic_cast<Tweener*>(component.get());
        if (!tweener) continue;
        tweener->ResetToBeginning();
        tweener->SetEnabled(true);
    }
}

void Utils::PlayChildrenParticleSystem(GameObject& object) {
    object.ForEachInChildren<ParticleSystem>(false, [](ParticleSystem& particles) { particles.Play(); });
}

void Utils::RestartChildrenParticleSystem(GameObject& object) {
    object.ForEachInChildren<ParticleSystem>(false, [](ParticleSystem& particles) { particles.Restart(); });
}

bool Utils::IsUGUIHit(Vec2 screenPoint) {
    std::vector<Ref<GameObject>> hitRayCastResult;
    EventSystem::Current().RaycastAll(screenPoint, hitRayCastResult);
    return hitRayCastResult.size() > 1;
}

void Utils::StartVibrate() { SystemServices::Current().Vibrate(); }

bool Utils::IsEqualOrHighlIOSVersion(std::string_view targetVersion) {
    // Arrays compare part by part as numbers, so 10.0.0 ranks above 9.3.5, which a comparison of
    // texts would reverse.
    return VersionIn(SystemServices::Current().Info().operatingSystem) >= VersionIn(targetVersion);
}

}  // namespace hm
