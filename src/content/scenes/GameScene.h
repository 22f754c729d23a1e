#pragma once

namespace hm {

// Registers the scene "Game", in which a level is played.
void RegisterGameScene();

}  // namespace hm
