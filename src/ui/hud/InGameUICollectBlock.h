#pragma once

#include <array>
#include <vector>

#include "level/Vocabulary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace hm {

class Image;
class Text;
enum class SpawnStringEffectType;

/// The counter of one goal: its icon, how many are left, and a check mark once it is done.
class InGameUICollectBlock : public Component {
public:
    virtual void SetData(CollectBlockType _collectType, int _targetCount, Sprite _targetSprite);
    /// Never takes the check mark away again.
    virtual void UpdateTargetCount(int _targetCount, int param1);
    virtual void Reset();

    CollectBlockType collectType = CollectBlockType::Null;
    int targetCount = 0;
    Ref<Image> ImageTarget;
    Ref<Text> TextTargetCount;
    Ref<GameObject> ObjCheck;

private:
    void ShowCount(int count) const;
    void ShowCheck(bool shown) const;
};

/// A counter with one small picture for each treasure, best grade first, which lights up when that is found.
class InGameUICollectBlockTreasure final : public InGameUICollectBlock {
public:
    using InGameUICollectBlock::SetData;
    void SetData(int _g1_count, int _g2_count, int _g3_count);
    /// How many of that grade are left. A grade or a count that has no picture changes nothing.
    void UpdateTargetCount(int remaining, int grade) override;
    void Reset() override {}

    Ref<GameObject> ObjBaseTreasure;
    std::array<Sprite, 3> SpriteTreasuresByGrade, SpriteTreasuresDisableByGrade;
    Sprite SpriteTreasure;

private:
    Image& AddPicture();

    std::vector<Ref<Image>> listImageTreasures;
    int g1Count = 0, g2Count = 0, g3Count = 0, allCollectCount = 0;
};

/// Plays a pooled effect over an icon of the display.
void FlashOnIcon(SpawnStringEffectType effect, GameObject& icon);

}  // namespace hm
