/*
 * Keeps the goal counters of a level up to date. The plain counter shows a number and adds the
 * check mark at zero; the treasure counter lays out one dim picture per treasure in SetData and
 * swaps them for bright ones as UpdateTargetCount reports finds. Both depend on SetData having run
 * first, because updates use the type or the counts stored there.
 */
#include "ui/hud/InGameUICollectBlock.h"

#include "board/BoardManager.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "platform/scene/Pool.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/widgets/tweens/UITweenScale.h"

namespace hm {

void InGameUICollectBlock::SetData(CollectBlockType _collectType, int _targetCount, Sprite _targetSprite) {
    // Cleared first, because UpdateTargetCount below may set it straight away, as for a target of
    // 0.
    ShowCheck(false);
    collectType = _collectType;
    targetCount = _targetCount;
    ImageTarget->sprite = std::move(_targetSprite);
    ImageTarget->SetNativeSize();
    UpdateTargetCount(targetCount, 0);
}

void InGameUICollectBlock::UpdateTargetCount(int _targetCount, int) {
    // This goal has no number to show: its check mark depends on GameMain's flag and not on the
    // count passed in.
    if (collectType == CollectBlockType::QuorvaneConnect) {
        if (TextTargetCount) TextTargetCount->gameObject().SetActive(false);
        if (GameMain::main->isConnectedOnlyQuorvane) ShowCheck(true);
        return;
    }
    if (!TextTargetCount) return;
    // A count below zero, say -2, shows as 0 and still earns the check mark.
    ShowCount(std::max(_targetCount, 0));
    if (_targetCount <= 0) ShowCheck(true);
}

void InGameUICollectBlock::Reset() {
    ShowCheck(false);
    if (TextTargetCount) ShowCount(targetCount);
}

void InGameUICollectBlock::ShowCount(int count) const {
    // Outside test play a rescue goal shows the friends remaining on the board in place of the
    // given count. The check mark still follows the count given to UpdateTargetCount.
    const bool countsFriends = collectType == CollectBlockType::RescueFriend && !GameMain::IsTestPlay();
    TextTargetCount->text = std::to_string(countsFriends ? BoardManager::main->remainRescueFriendInBoard : count);
}

void InGameUICollectBlock::ShowCheck(bool shown) const {
    if (ObjCheck) ObjCheck->SetActive(shown);
}

void InGameUICollectBlockTreasure::SetData(int _g1_count, int _g2_count, int _g3_count) {
    g1Count = _g1_count;
    g2Count = _g2_count;
    g3Count = _g3_count;
    allCollectCount = g1Count + g2Count + g3Count;

    // The base picture is entry 0 and the pattern for the rest, so AddPicture needs it in the list
    // first.
    listImageTreasures = {ObjBaseTreasure->Get<Image>()};
    for (int i = 0; i < allCollectCount; ++i) {
        Image& picture = i == 0 ? *listImageTreasures.front() : AddPicture();
        // With counts of 1, 2 and 1 for grades 1 to 3, picture 0 gets grade 3, pictures 1 and 2
        // get grade 2, and picture 3 gets grade 1.
        picture.sprite = SpriteTreasuresDisableByGrade[i < g3Count ? 2 : i < g3Count + g2Count ? 1 : 0];
    }
}

Image& InGameUICollectBlockTreasure::AddPicture() {
    // The list's size is the new picture's index, so the first one added is named "1".
    Image& picture = ObjBaseTreasure->Parent()->AddChild(std::to_string(listImageTreasures.size())).Add<Image>();
    picture.rectTransform().SetSize(listImageTreasures.front()->rectTransform().Size());
    listImageTreasures.emplace_back(picture);
    return picture;
}

void InGameUICollectBlockTreasure::UpdateTargetCount(int remaining, int grade) {
    if (grade < 1 || grade > 3) return;
    const std::array endOfGrade{allCollectCount, g3Count + g2Count, g3Count};
    // Each grade fills from its first picture towards its end. With the same counts the ends are
    // 4, 3 and 1: grade 2 with one left gives 3 - 1 - 1 = 1, and with none left 2. A result of -1
    // turns into a huge unsigned index, which the check below rejects.
    const auto index = std::size_t(endOfGrade[std::size_t(grade - 1)] - 1 - remaining);
    if (index >= listImageTreasures.size()) return;

    listImageTreasures[index]->sprite = SpriteTreasuresByGrade[std::size_t(grade - 1)];
    PunchScale(listImageTreasures[index]->gameObject());
}

void FlashOnIcon(SpawnStringEffectType effect, GameObject& icon) {
    constexpr float kSeconds = 0.9f;
    GameObject* flash = AttachTo(SpawnStringEffect::GetSpawnEffectObject(effect), icon, {0, 0, -10});
    // The delayed despawn returns the effect to its pool after 0.9 seconds; if nothing was
    // attached, there is nothing to return.
    if (flash) GameEffectPool().Despawn(*flash, kSeconds);
}

}  // namespace hm
