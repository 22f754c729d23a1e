#pragma once

#include "level/IBlockType.h"

namespace hm {

// The kind of piece in a cell or a drop list. None: no kind is chosen. Empty: the cell holds no chip.
enum class ChipType {
    None,
    SimpleChip,
    BringDown,
    SimpleBomb,
    RainbowBomb,
    CrossBomb,
    HBomb,
    VBomb,
    DiagonalRBomb,
    DiagonalLBomb,
    MouseChip,
    CandyChip,
    ChamelonChip,
    OreoCracker,
    NumberChocolate,
    Empty,
};

// What the board data puts on a cell's chip.
enum class Powerup {
    None,
    SimpleBomb,
    CrossBomb,
    RainbowBomb,
    ColorHBomb,
    ColorVBomb,
    ColorDiagonalRBomb,
    ColorDiagonalLBomb,
    ColorRandomLineBomb,
    Plus5Move,
    CandyChip,
    BringDownObject,
    Chameleon,
    OreoCracker,
};

// The goal kind of a level; the numbers are stored in level records.
enum class GoalTarget { NotAssign = -1, Score = 0, BringDown = 1, RescueGingerMan = 5, Jelly = 8, Max = 9 };

// What a goal collects. The six candies have their colour ids.
enum class CollectBlockType {
    Null = -1,
    NormalRed,
    NormalOrange,
    NormalYellow,
    NormalGreen,
    NormalBlue,
    NormalPurple,
    RescueGingerMan,
    BringDown,
    RockCandy,
    Crow,
    RescueFriend,
    Crunky,
    ChocolateJail,
    Jelly,
    Chameleon,
    PastryBag,
    MagicalCrow,
    MakeSimpleBomb,
    MakeHBomb,
    MakeVBomb,
    MakeCandyChip,
    MakeRainbowChip,
    DiggingCandy,
    QuorvaneConnect,
    DiggingTreasure_G3,
    DiggingTreasure_G2,
    DiggingTreasure_G1,
    OreoCracker,
    CarbonatedDrink,
    PocketCandy,
    NumberChocolate,
    Max,
};

// The direction in which chips fall out of a cell.
enum class DropDirection { Down, Right, Left, Up };

// Where a new moving section slides to.
enum class MovingDirection { None = -1, Right, Up, Left, Down };

}  // namespace hm
