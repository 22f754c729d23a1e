/*
 * Turns a kind of obstacle effect into a template name through a table built at compile time, and
 * has the pool spawn that name.
 */
#include "board/spawn/SpawnStringGamePlaying.h"

#include "board/spawn/BoardPools.h"
#include "board/spawn/NameTable.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

// Each list follows the enum from the member it starts at, so the order of names matters. The
// lists hold 1, 3, 3, 5, 4 and 1 names, 17 in all, which matches the members before Max.
constexpr auto kGamePlayingNames = [] {
    using enum SpawnStringGamePlayingType;
    return NameTable<SpawnStringGamePlayingType>()
        .From(MovableBoardEffect, {"Eff_board_light_04"})
        .From(BossCursorAppear, {"Eff_Boss_stick_appear", "Eff_Boss_stick", "Eff_witch_hit"})
        .From(CrowMove, {"Eff_Crow_move", "Eff_Crow_attack", "Eff_Crow_remove"})
        .From(MagicalCrowMove, {"Eff_MC_move", "Eff_MC_attack", "Eff_MC_remove", "Eff_MC_hit", "Eff_MC_magic"})
        .From(EffectDiggingCollect, {"Effect_Digging_Collect", "Effect_Digging_Collect_Treasure_G1",
                                     "Effect_Digging_Collect_Treasure_G2", "Effect_Digging_Collect_Treasure_G3"})
        .From(PocketCollect, {"Obstacle_Pocket_collect_02"});
}();

}  // namespace

std::string_view SpawnStringGamePlaying::Get(Type type) { return kGamePlayingNames[type]; }

GameObject* SpawnStringGamePlaying::GetSpawnObject(Type type) { return GamePlayingPool().Spawn(Get(type)); }

}  // namespace hm
