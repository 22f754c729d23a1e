/*
 * Finds the sprite of a level goal and shows it, either alone or with the count that remains.
 */
#include "ui/popups/level/GoalIcons.h"

#include <fmt/core.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {

Sprite GoalIcon(const MapDataCollectBlock& goal) {
    const std::string name = CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType);
    // A goal without a type or an existing sprite yields an empty Sprite, so no missing name is
    // loaded.
    return goal.GetCollectBlockType() != CollectBlockType::Null && Sprite::Exists(name) ? Sprite(name) : Sprite();
}

void CollectBlockOnlyIcon::SetData(CollectBlockType, Sprite targetSprite) {
    ImageTarget->sprite = std::move(targetSprite);
    ImageTarget->SetNativeSize();
}

void CollectBlockByGameOver::SetData(CollectBlockType, int remainCount, int targetCount, Sprite targetSprite) {
    // UpdateTargetCount only ever shows the check mark, so a reused icon has to hide it here.
    if (ObjCheck) ObjCheck->SetActive(false);
    ImageTarget->sprite = std::move(targetSprite);
    ImageTarget->SetNativeSize();
    UpdateTargetCount(remainCount, targetCount);
}

void CollectBlockByGameOver::UpdateTargetCount(int remainCount, int targetCount) {
    if (!TextTargetCount) return;
    // Without a check mark object a finished goal keeps its text, with a negative target shown as
    // 0. Otherwise the mark replaces the text and the icon shrinks from 1.6 to 1.3.
    const bool checked = targetCount <= 0 && ObjCheck;
    const float scale = checked ? 1.3f : 1.6f;
    ImageTarget->transform().SetLocalScale({scale, scale, 1});
    TextTargetCount->gameObject().SetActive(!checked);
    if (checked) return ObjCheck->SetActive(true);
    TextTargetCount->text = fmt::format("<color=#ff0000ff>{} </color>/{}", remainCount, std::max(targetCount, 0));
}

void CollectBlockByGameOver::SetDataForTreasure(int remainCount, int) {
    TextTreasureHeader->text = fmt::format("{}  more", remainCount);
}

}  // namespace hm
