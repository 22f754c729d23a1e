#pragma once

namespace hm {

// Registers every template of the board, the scene "GamePool" with the two pools that last for the whole run, and
// the template "PoolGamePlaying" of the pool that lasts for one level.
void RegisterBoardContent();

// Its parts.
namespace art {
inline constexpr const char* kRockCandyShatter = "RockCandyShatter";  // Pooled, though no table names it.
void RegisterCells();
void RegisterChips();
void RegisterChipEffects();
void RegisterLayeredBlocks();
void RegisterCreatures();
void RegisterGoalPieces();
void RegisterBoosterEffects();
void RegisterBanners();
}  // namespace art

}  // namespace hm
