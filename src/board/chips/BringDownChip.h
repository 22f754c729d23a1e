#pragma once

#include "board/chips/Chip.h"

namespace hm {

// A piece that no crush removes: it leaves the board through an exit cell.
class ExitingChip : public Chip {
public:
    virtual Routine CollectChip() = 0;

protected:
    explicit ExitingChip(ChipType type) : Chip(type) { destroyable = false; }
    void CollectAtExit();
};

// The item of a bring-down goal.
//
// At an exit the effect "Eff_bd_light" shows for 0.5 s beside the item's picture ("Obstacle_bd_cap", "_bag" or
// "_shoes"), which then flies to the goal's counter with "Eff_bd_taillight" attached.
class BringDownChip : public ExitingChip {
public:
    enum class BringDownSpriteType { Hat, Bag, Shoes };

    BringDownChip() : ExitingChip(ChipType::BringDown) {}

    void Update() override;
    Routine CollectChip() override;

    BringDownSpriteType spriteType = BringDownSpriteType::Hat;

private:
    // Answers the seconds of the flight.
    float FlyToCounter(GameObject* picture);
};

// A bring-down piece that is counted the moment an exit cell holds it, without a flight.
class OreoCracker : public ExitingChip {
public:
    OreoCracker() : ExitingChip(ChipType::OreoCracker) {}

    void Update() override;
    Routine CollectChip() override;
};

}  // namespace hm
