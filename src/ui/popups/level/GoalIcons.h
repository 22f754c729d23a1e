#pragma once

#include "level/MapDataCollectBlock.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace hm {

class Image;
class Text;

/// No sprite for a goal of no known kind, or one without a picture.
Sprite GoalIcon(const MapDataCollectBlock& goal);

/// A new copy of the template under `list`. One that is not a `T` is destroyed again.
template <class T>
T* InstantiateOnly(std::string_view name, GameObject& list) {
    GameObject* copy = Instantiate(name, &list);
    T* wanted = copy ? copy->Get<T>() : nullptr;
    if (copy && !wanted) copy->Destroy();
    return wanted;
}

/// A goal on the level's first message.
class CollectBlockOnlyIcon final : public Component {
public:
    void SetData(CollectBlockType collectType, Sprite targetSprite);

    Ref<Image> ImageTarget;
};

/// A goal that was still open when the moves ran out.
class CollectBlockByGameOver final : public Component {
public:
    void SetData(CollectBlockType collectType, int remainCount, int targetCount, Sprite targetSprite);
    void UpdateTargetCount(int remainCount, int targetCount);
    void SetDataForTreasure(int remainCount, int targetCount);

    Ref<Image> ImageTarget;
    Ref<Text> TextTargetCount, TextTreasureHeader;
    Ref<GameObject> ObjCheck;
};

}  // namespace hm
