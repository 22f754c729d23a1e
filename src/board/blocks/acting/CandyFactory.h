#pragma once

#include <vector>

#include "board/blocks/StandingBlock.h"
#include "frame/BoosterType.h"

namespace hm {

// A jam bottle. Hits on it or beside it fill it; once full it waits for the turn's end and sprays jam that turns chips
// into its colour.
//
// Templates "Eff_jam_R" to "_P": `root.Add<CandyFactory>(color)`, with an Animator: "InputJam" raises the jam by a
// third, "ExplodeJam" (from any state) shows it full and bubbling, and "EndWating" sprays and leads back to empty. The
// drops are the effects JamShoot (flying; code moves it) and JamSpread (the splash; 1.9 s) of its colour.
class CandyFactory : public StandingBlock {
public:
    explicit CandyFactory(int color = 5)
        : StandingBlock(IBlockType::CandyFactory_1 + color, {.hammer = true, .nearMatch = true}), SpewCandyID(color) {}

    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void OnDestroy() override;
    void CrushedByNearSlot();
    void SpewCandyByBooster(BoosterType type);
    // `isExplode` doubles the drops; `beInterval` spaces them out.
    Routine SpreadJam(bool isExplode, bool beInterval);
    Routine ThrowJamDrop(Ref<Slot> targetSlot);

    int CreateCount = 3;  // Hits that fill it.
    int needCreateCandyCount = 0;
    int SpewCandyCount = 3;
    int SpewCandyID;
    float SpewCandyMoveDuration = 0.4f;
    bool completeBombCandyFactory = true;  // No spray is waiting or under way.
    std::vector<Ref<GameObject>> listObjDropEffect;

private:
    Routine ThrowDrops(int count, bool beInterval);
    void Splash(Slot& cell) const;

    int unfinishedSprays_ = 0;
};

}  // namespace hm
