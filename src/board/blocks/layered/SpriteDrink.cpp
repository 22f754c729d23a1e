/*
 * Wears a drink down by hits that carry its `DrinkID`, keeping `blockType` and picture in step
 * with the levels left, and counts the goal at 0.
 */
#include "board/blocks/layered/SpriteDrink.h"

#include "platform/render/SpriteRenderer.h"
#include "play/GameMain.h"

namespace hm {

void SpriteDrink::Initialize(int id, int level) {
    DrinkID = id;
    Level = level + 1;
    ShowLevel();
    Initialize();
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
    if (TakeHitOfEvent() && (DrinkID == fromCrushId || DrinkID == subId)) CrushSpriteDrink();
}

void SpriteDrink::CrushSpriteDrink() {
    if (destroying) return;
    ShowCrushEffect();
    if (--Level > 0) {
        ShowLevel();
        return Trigger("SetLevelDown");
    }
    GameMain::main->DecreaseCollect(CollectBlockType::CarbonatedDrink, true);
    RemoveAndUncover();
}

void SpriteDrink::ShowLevel() {
    // Kinds run by drink, then by level: DrinkID 1 at Level 3 is 1 * 3 + 3 - 1 = 5 past the first.
    blockType = IBlockType::SpriteDrink_1_HP1 + (DrinkID * int(levelSprites.size()) + Level - 1);
    spriteRenderer->sprite = levelSprites.at(std::size_t(Level - 1));
}

}  // namespace hm
