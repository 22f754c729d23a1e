#pragma once

#include <map>
#include <vector>

#include "board/blocks/StandingBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Side.h"

namespace hm {

// One cell of a straight run of yarn between two cloth buttons. Every hit on or beside a button takes one of its
// levels; a broken button unravels its runs.
//
// Templates: "Yarn" carries this component and no picture; its optional `CrushPoolObjectTemplate` (1 s) is shown for
// each level lost and each piece that unravels. "YarnImg" is half a cell of yarn lying along x, 34 long around its
// centre. "ribbon_01_before" to "ribbon_03_before" are the buttons by level, drawn over the yarn.
class Yarn : public StandingBlock {
public:
    Yarn() : StandingBlock(IBlockType::Yarn, {}) {}

    bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
    bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
    void BlockCrush(int fromCrushId, int subId) override;

    void CreateYarn(Side side);
    void SetSideYarn(Side side, Yarn* yarn) { dicYarn[side] = yarn; }
    // Does nothing for a level other than 1 to 3.
    void CreateClothButton(int level);
    // Unravels this piece and, step by step, the rest of the run on that side.
    void RemoveYarnPath(Side side);
    void CrushClothButtonAllLevel();
    void DestroyBlock();

    int clothButtonLevel = 0;
    std::map<int, Ref<GameObject>> dicClothButton;
    std::map<Side, Ref<Yarn>> dicYarn;  // The next piece of each run. An empty entry is a piece that has gone.
    std::map<Side, Ref<GameObject>> dicYarnImg;

private:
    void ShowButtonEffect(SpawnStringEffectType type, float seconds) const;
    void RemoveButtons();
    void RemoveImage(Side side);
    void ReachedByUnravelling(Side side);
    Routine LoseLevel();
    Routine Unravel(std::vector<Side> sides);
    Routine FallOff();
};

}  // namespace hm
