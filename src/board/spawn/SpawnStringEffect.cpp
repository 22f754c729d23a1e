/*
 * Maps effect kinds to template names and spawns them from the "GameEffect" pool. Get looks at the
 * names supplied at run time first and falls back on the compile-time table, so a supplied name
 * replaces a built-in one. This is the reverse of SpawnStringBlock, where the built-in name wins.
 * The score display gets its object through here.
 */
#include "board/spawn/SpawnStringEffect.h"

#include <map>
#include <string>

#include "board/spawn/BoardPools.h"
#include "board/spawn/NameTable.h"
#include "platform/scene/PerLaunch.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

constexpr auto kEffectNames = [] {
    using enum SpawnStringEffectType;
    // Each list runs on from its first member in enumeration order, so members and names must be
    // moved together. RainbowThrow, for example, starts a run of six names, so the five members
    // after it take the mix effects. A list that ran past Max would fail to compile, because at()
    // would throw during constant evaluation.
    return NameTable<SpawnStringEffectType>()
        .From(SimpleChipCrushRed, {"EffSimpleRemoveR", "EffSimpleRemoveO", "EffSimpleRemoveY", "EffSimpleRemoveG",
                                   "EffSimpleRemoveB", "EffSimpleRemoveP"})
        .From(BombCrushRed, {"EffBombRemoveR", "EffBombRemoveO", "EffBombRemoveY", "EffBombRemoveG", "EffBombRemoveB",
                             "EffBombRemoveP"})
        .From(HBombCrushRed, {"EffHBombRemoveR", "EffHBombRemoveO", "EffHBombRemoveY", "EffHBombRemoveG",
                              "EffHBombRemoveB", "EffHBombRemoveP"})
        .From(VBombCrushRed, {"EffVBombRemoveR", "EffVBombRemoveO", "EffVBombRemoveY", "EffVBombRemoveG",
                              "EffVBombRemoveB", "EffVBombRemoveP"})
        .From(RainbowThrow, {"EffRainbowThrow", "EffBombBombMix", "EffHBombBombMix", "EffVBombBombMix", "EffHVBombMix",
                             "EffRainbowRainbowMixRemove"})
        .From(JamShootPurple, {"Eff_jam_yellow_attack"})
        .From(JamSpreadPurple, {"Eff_jam_yellow_damage"})
        .From(ScoreEffect, {"ScoreEffect"})
        .From(BringDownEffectLight, {"Eff_bd_light", "Obstacle_bd_cap", "Obstacle_bd_bag", "Obstacle_bd_shoes",
                                     "Eff_bd_taillight", "Eff_Collect_Obastacle"})
        .From(CandyCollectTailRed, {"Eff_Collect_Red", "Eff_Collect_Orange", "Eff_Collect_Yellow", "Eff_Collect_Green",
                                    "Eff_Collect_Blue", "Eff_Collect_Purple"})
        .From(CandyCollectTailBlockRed,
              {"Eff_Collect_block_Red", "Eff_Collect_block_Orange", "Eff_Collect_block_Yellow",
               "Eff_Collect_block_Green", "Eff_Collect_block_Blue", "Eff_Collect_block_Purple"})
        .From(CollectMakeRainbowBlock, {"CollectMakeSpecialRainbowBlock"})
        .From(TextEffect5Move, {"Eff_txt_5move", "Eff_txt_shuffle", "Eff_txt_sweet_party"})
        .From(JellyLayerMake, {"Eff_Jam_make"})
        .From(CollectBonusReward, {"Eff_gauge_item"})
        .From(SuccessBuyMove, {"Eff_Success_Buy_Move", "Eff_Success_Buy_magic_hammer"})
        .From(SuccessBuyRainbow, {"Eff_Success_Buy_candy_pack"})
        .From(SuccessBuyBoosterHVBomb, {"Eff_Success_Buy_H_Bomb", "Eff_Success_Buy_V_Bomb"})
        .From(TextEffectAddStuffs, {"Eff_text_add_stuffs", "Eff_move_booster"})
        .From(RainbowIdleAnimation, {"Eff_Rainbow_idle"});
}();

// Holds only the supplied names, so the constant table stays unchanged and an entry here decides
// which of the two is used.
PerLaunch<std::map<SpawnStringEffectType, std::string>> suppliedEffects;

}  // namespace

std::string_view SpawnStringEffect::Get(Type type) {
    const auto found = suppliedEffects->find(type);
    // A kind in neither place gets the table's empty name. A supplied name is returned as a view
    // into the map, so it should be used before the same kind is supplied again.
    return found == suppliedEffects->end() ? kEffectNames[type] : found->second;
}

// A second call for a kind overwrites the first. The name is looked up at each spawn, so it
// affects later spawns and not objects already made. A replacement for ScoreEffect needs the
// ScoreEffect component on its root, or SetScoreEffect places it without setting digits.
void SpawnStringEffect::Supply(Type type, std::string_view name) { (*suppliedEffects)[type] = name; }

// The pool is the default one of ShowEffect, so the result, null included, can be passed there
// without naming a pool.
GameObject* SpawnStringEffect::GetSpawnEffectObject(Type type) { return GameEffectPool().Spawn(Get(type)); }

}  // namespace hm
