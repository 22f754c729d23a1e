#pragma once

#include <string>

#include "board/idle/AnimationObject.h"
#include "level/IBlockType.h"

namespace hm {

class Slot;

// The base of every obstacle that stands in a cell.
//
// Templates: the root carries the block with `blockType` set, and its Animator if it has one.
class BlockInterface : public AnimationObject {
public:
    // Whether the hammer, the crane and the line cross may be aimed at the block.
    virtual bool EnableBoosterHammer() const = 0;
    virtual bool EnableBoosterCandyCrane() const { return false; }
    virtual bool EnableBoosterCandyPack() const = 0;
    // Runs once, after the block has its cell.
    virtual void Initialize() = 0;
    // One hit. Both ids are colours, or -1.
    virtual void BlockCrush(int fromCrushId, int subId) = 0;
    // Whether a match in a neighbouring cell hits it.
    virtual bool CanBeCrushedByNearSlot() const = 0;
    // Where the block's root stands from its cell's centre, wherever the cell takes it.
    virtual Vec3 StandOffset() const { return Vec3{0}; }

    // Marks the block as going and takes it out of the board data. The object stays.
    void Crush();
    // The block's crush effect, or null when it has none.
    GameObject* GetCrushPoolObject() const;
    void DespawnCrushPoolObject(GameObject* despawnObj, float despawnTime) const;

    void Awake() override;
    void OnDespawned() override;

    IBlockType blockType = IBlockType::None;
    bool destroying = false;
    std::string CrushPoolObjectTemplate;  // A registered template, which joins the "GamePlaying" pool; or empty.
    Ref<Slot> slot;
};

}  // namespace hm
