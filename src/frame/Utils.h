#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/Side.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Random.h"
#include "platform/scene/Routine.h"

namespace hm {

class GameObject;

namespace Utils {

/// Ends once the predicate has held, without a break, for more than `delay` unscaled seconds.
/// Give the predicate a name before the `co_await` line.
Routine WaitFor(std::function<bool()> predicate, float delay);

template <class List>
void Shuffle(List& list) {
    if (list.size() < 2) return;
    RandomStream random(Random::Shared().Next());
    for (int n = int(list.size()); n > 1; --n) std::swap(list[random.Below(n)], list[n - 1]);
}

/// "1,234,567", or as the device's language groups its digits.
std::string GetCurrencyNumberString(double number);
/// "00:59", "01:00:00" or "1d:01:01:01"
std::string GetTimeFormat(int seconds);

/// Whole seconds since 1970, counting the reading's digits as universal time; stops at the ends of `int`.
int ConvertToTimestamp(DateTime time);
float ConvertToTimestampDouble(DateTime time);
DateTime UnixTimeStampToDateTime(double seconds);

/// A point of the quadratic curve; `t` is clamped.
Vec3 Bezier(float t, Vec3 start, Vec3 control, Vec3 target);

/// Keeps a flying object's top pointing along its path.
Routine LookAtTarget(Ref<GameObject> objThrowItem, float throwFlyingTime);

/// The shipped text at that path, or "".
std::string GetResourcesStringFile(std::string_view path);

/// Inactive children included. Harmless for null.
void EnableAllSpriteRenderer(GameObject* object);
/// Active children only. Harmless for null.
void DisableAllSpriteRenderer(GameObject* object);

std::string StringReplaceAt(std::string text, std::size_t index, char character);
void SetLayers(GameObject& object, int layer);
void ResetTweener(GameObject& object);
void PlayChildrenParticleSystem(GameObject& object);
void RestartChildrenParticleSystem(GameObject& object);
/// Whether more than one interface element lies under the point.
bool IsUGUIHit(Vec2 screenPoint);
void StartVibrate();
bool IsEqualOrHighlIOSVersion(std::string_view targetVersion);

}  // namespace Utils
}  // namespace hm
