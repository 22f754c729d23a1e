/*
 * Moves an effect along a Bezier curve for one second of frame time and then lets it linger on the
 * target for half a second.
 */
#include "board/blocks/acting/Lob.h"

#include "board/spawn/BoardPools.h"
#include "frame/Utils.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

constexpr Vec3 kMouth{0, 30, -1};
constexpr float kArcHeight = 300;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

Routine Lob(Ref<GameObject> effect, Vec3 block, Vec3 target) {
    // From y 0 to y 100 the control point lies at y 400, halfway across.
    const Vec3 control((block.x + target.x) / 2, std::max(block.y, target.y) + kArcHeight, 0);
    for (float t = 0; t < 1; t += Time::Delta()) {
        PlaceAt(effect.get(), Utils::Bezier(t, block + kMouth, control, target));
        co_await NextFrame();
    }
    ShowEffect(effect.get(), target, kLingerSeconds);
}

}  // namespace hm
