#pragma once

namespace hm {

// Registers every template of the board, and the scene "GamePool" with the three named pools.
void RegisterBoardContent();

// Its parts.
namespace art {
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
