/*
 * Lists pictures of four announcements over a board. Announcing builds each from a name and an
 * effect, so all share the same level and timing.
 */
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "screens/Shots.h"

namespace hm {
namespace {

Shot Announcing(std::string name, SpawnStringEffectType banner) {
    // The banner is captured by value, since the steps run after this function has returned.
    return {std::move(name), [banner](Tour& tour) {
                tour.Playing(2);
                ShowEffect(SpawnStringEffect::GetSpawnEffectObject(banner), Vec3(0), 1);
                tour.Wait(0.4);
            }};
}

}  // namespace

Shots BoardShots() {
    return {
        Announcing("announcement-five-moves", SpawnStringEffectType::TextEffect5Move),
        Announcing("announcement-shuffle", SpawnStringEffectType::TextEffectShuffle),
        Announcing("announcement-end-bonus", SpawnStringEffectType::TextEffectSweetParty),
        Announcing("announcement-gifts", SpawnStringEffectType::TextEffectAddStuffs),
    };
}

}  // namespace hm
