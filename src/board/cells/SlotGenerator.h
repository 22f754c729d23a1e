#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace hm {

class Slot;
class SlotForChip;
struct MapDataGeneratorSpecialDrop;
enum class Powerup;

// The part of a source cell that makes a new piece whenever the cell is empty. It binds itself to its cell on waking.
class SlotGenerator : public Component {
public:
    void Awake() override;
    void Update() override;

    Slot* slot = nullptr;  // Both on the same object.
    SlotForChip* slotForChip = nullptr;
    int generatorDropIndex = 0;  // Entries of the fixed list used so far.
    Vec3 vCreateOffset{0};       // Where new pieces appear, from the cell.

private:
    bool IsBringDownDue() const;
    void DropWeighted(const MapDataGeneratorSpecialDrop& list);
    void DropFixed();
    void Drop(Powerup powerup, int color);
    void DropRandom();
    Vec3 EntryPosition() const;
};

}  // namespace hm
