#include "ui/hud/InGameUIScoreTarget.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"
#include "ui/hud/InGameUICollectBlock.h"

namespace hm {

void InGameUIScoreTarget::SetData(std::vector<int> starPoint, std::vector<int> bonusRewardItemIndex) {
    if (starPoint.empty() || bonusRewardItemIndex.empty()) return;
    scoreTargetPoint = std::move(starPoint);
    itemIndex = std::move(bonusRewardItemIndex);
    ImageRewardItemTarget->gameObject().SetActive(true);
    Show(0);
}

void InGameUIScoreTarget::UpdateScore(int score) {
    const auto shown = std::size_t(reachedTargetPointIndex);
    const bool hasNext = shown + 1 < std::min(scoreTargetPoint.size(), itemIndex.size());
    if (hasNext && score >= scoreTargetPoint[shown]) ChangeTarget(++reachedTargetPointIndex);
}

void InGameUIScoreTarget::ChangeTarget(int targetPointIndex) {
    Show(std::size_t(targetPointIndex));
    if (gameObject().ActiveInHierarchy()) {
        FlashOnIcon(SpawnStringEffectType::CollectBonusReward, ImageRewardItemTarget->gameObject());
    }
}

void InGameUIScoreTarget::Show(std::size_t index) {
    ImageRewardItemTarget->sprite = UIManager::Instance().GetServerRewardItemTypeSprite(itemIndex.at(index));
    TextTargetScore->text = Utils::GetCurrencyNumberString(scoreTargetPoint.at(index));
}

}  // namespace hm
