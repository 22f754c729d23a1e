#pragma once

// The sorting orders of everything on the board, from the back to the front.
namespace hm::DrawOrder {

enum Order : int {
    kCell = -200,
    kRail = -190,
    kJelly = -160,
    kBuried = -150,
    kRockCandy = -100,
    kOutline = -80,
    kHalo = -10,
    kChip = 0,
    kFallArrow = 5,
    kBlock = 10,
    kOverChip = 20,
    kTunnel = 25,
    kWall = 30,
    kMarker = 40,
    // Effects are grouped by blend mode, so that any number of them takes few draw calls.
    kLight = 50,
    kDebris = 60,
    kActor = 70,
    kGlint = 80,
    kBanner = 90,
};

}  // namespace hm::DrawOrder
