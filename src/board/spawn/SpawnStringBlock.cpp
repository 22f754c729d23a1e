/*
 * Maps block kinds to template names and spawns them from the "Blocks" pool. A request goes from a
 * family helper, which adds a colour or kind to the first member, through Get to the pool. Names
 * come from a compile-time table first and from names supplied at run time second.
 */
#include "board/spawn/SpawnStringBlock.h"

#include <map>
#include <string>

#include "board/spawn/BoardPools.h"
#include "board/spawn/NameTable.h"
#include "platform/scene/PerLaunch.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

constexpr auto kBlockNames = [] {
    using enum SpawnStringBlockType;
    // Each list fills consecutive members from the one given, so its order must match the
    // enumeration; inserting a member inside a run shifts the names after it. The RainbowBomb list
    // covers RainbowBomb and RainbowBombUse and leaves SmallCandy empty, to be supplied.
    return NameTable<SpawnStringBlockType>()
        .From(SimpleBlockRed, {"EffSimpleR", "EffSimpleO", "EffSimpleY", "EffSimpleG", "EffSimpleB", "EffSimpleP"})
        .From(BombRed, {"EffBombR", "EffBombO", "EffBombY", "EffBombG", "EffBombB", "EffBombP"})
        .From(HBombRed, {"EffHBombR", "EffHBombO", "EffHBombY", "EffHBombG", "EffHBombB", "EffHBombP"})
        .From(VBombRed, {"EffVBombR", "EffVBombO", "EffVBombY", "EffVBombG", "EffVBombB", "EffVBombP"})
        .From(RainbowBomb, {"EffRainbow", "EffRainbowUse"})
        .From(BringDownObjectHat, {"BringDownObjectHat", "BringDownObjectBag", "BringDownObjectShoes"})
        .From(SimpleSimpleMixEffect, {"SimpleSimpleMixEffect", "HVBombMixEffect", "SimpleHBombMixEffect",
                                      "SimpleVBombMixEffect", "RainbowChipMixEffect", "RainbowRainbowMixEffect",
                                      "RainbowSimpleMixEffect", "RainbowHBombMixEffect", "RainbowVBombMixEffect"})
        .From(BombMakeRed,
              {"EffBombMakeR", "EffBombMakeO", "EffBombMakeY", "EffBombMakeG", "EffBombMakeB", "EffBombMakeP"})
        .From(HBombMakeRed,
              {"EffHBombMakeR", "EffHBombMakeO", "EffHBombMakeY", "EffHBombMakeG", "EffHBombMakeB", "EffHBombMakeP"})
        .From(VBombMakeRed,
              {"EffVBombMakeR", "EffVBombMakeO", "EffVBombMakeY", "EffVBombMakeG", "EffVBombMakeB", "EffVBombMakeP"})
        .From(RainbowBombMake, {"EffRainbowMake"})
        .From(RainbowRainbowMixMake, {"EffRainbowRainbowMixMake"})
        .From(NumberChocolate, {"NumberChocolate"});
}();

PerLaunch<std::map<SpawnStringBlockType, std::string>> suppliedBlocks;

}  // namespace

std::string_view SpawnStringBlock::Get(Type type) {
    // The built-in name wins, so a name supplied for such a kind is stored but not used.
    if (!kBlockNames[type].empty()) return kBlockNames[type];
    const auto found = suppliedBlocks->find(type);
    // The view points into the map's string, so supplying the same kind again can invalidate it.
    return found == suppliedBlocks->end() ? std::string_view() : found->second;
}

void SpawnStringBlock::Supply(Type type, std::string_view name) { (*suppliedBlocks)[type] = name; }

// The helpers do not check their offset: colour 2 from SimpleBlockRed gives yellow, but 6 lands on
// BombRed. Pass BlocksPool() when handing such an object to ShowEffect, whose default is another
// pool.
GameObject* SpawnStringBlock::GetSpawnBlockObject(Type type) { return BlocksPool().Spawn(Get(type)); }

}  // namespace hm
