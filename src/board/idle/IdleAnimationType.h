#pragma once

namespace hm {

enum class IdleAnimationType {
    None,
    Pause,
    Crow,
    MagicalCrow,
    ChocolateJail,
    PastryBag,
    RescueFriend,
    Chameleon,
    ColorHVBomb,
    SimpleBomb,
    Rainbow,
    SmallCandy,
    GingermanUnderTile,
    MIlk,
    QuorvaneExit,
    BringdownEntryExit,
    RailPortal,
    BoardLine,
    Hint,
};

// One turn of the idle scheduler. The objects that play in the turn share it.
struct AnimationProperty {
    static constexpr int kAllObjects = -1;

    int aniCount = 0;  // Plays started so far in this turn.
    bool isLoop = false;
    int numOfAni = 1;  // How often each chosen object plays.
    int numOfAniObj = kAllObjects;
    float time = 0;  // Seconds of the turn.
};

}  // namespace hm
