#pragma once

#include <map>
#include <string>

#include "board/blocks/StandingBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Side.h"

namespace hm {

class AudioSource;

// One piece of a chain of ribbon. Every hit on or beside a knot takes one of its levels; when the chain's last knot
// goes, the ribbon rolls up from there. No level places ribbons.
//
// Templates "Obstacle_Knot_1" to "_3": the knots by level, lying along x.
class Ribbon : public StandingBlock {
public:
    Ribbon() : StandingBlock(IBlockType::Ribbon, {}) {}

    bool EnableBoosterHammer() const override { return knotLevel > 0; }
    bool CanBeCrushedByNearSlot() const override { return knotLevel > 0; }
    // A piece is set up only with its shape.
    void Initialize() override {}
    void Initialize(std::string ribbonName);
    void BlockCrush(int fromCrushId, int subId) override;
    void OnDestroy() override;

    // Does nothing for a level other than 1 to 3.
    void CreateKnot(int level, std::string ribbonName);
    // The link that does not lead to `startRibbon`, or null.
    Ribbon* GetOtherRibbon(const Ribbon* startRibbon) const;
    Side GetDirectionStartEffect(const Slot& target) const;
    void RemoveNextRibbon();
    void RemoveCurrentRibbon();
    Routine RemoveRibbonEffect();

    // "H" or "V", a corner "BL", "TL", "TR" or "BR", or with an "S" in it an end of the chain.
    std::string curRibbonName;
    int knotLevel = 0;
    std::map<int, Ref<GameObject>> dicKnot;
    Ref<Ribbon> prevRibbon;
    Ref<Ribbon> nextRibbon;
    bool CanRemoveRibbon = false;  // The next hit rolls it up.
    bool checkRemove = false;      // The roll-up has been handed to it.
    Side startDir = Side::Null;    // The way the roll-up travels as it arrives.
    Ref<AudioSource> loopSound;

private:
    bool HasShape(char letter) const { return curRibbonName.find(letter) != std::string::npos; }
    float Turn() const;
    SpawnStringEffectType RollEffect() const;
    GameObject* ShowOnCell(SpawnStringEffectType type, float seconds) const;
    Routine LoseKnotLevel();
};

}  // namespace hm
