#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace hm {

class Image;
class RectTransform;
class Text;

/// A row of an accordion of episodes, which opens to show its twenty levels. The lobby does not use it.
class UIEpisodeItemList final : public Component {
public:
    enum class EpisodeItemTweenState { Opening, Closing, Open, Close };

    void SetData(int episodeNo);
    /// Ignored while the episode is locked or the row is moving.
    void OnPressButton(bool doNotTween);

    int EpisodeNo = 0;
    EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;

    Ref<RectTransform> RectPanel;
    Ref<Text> TextEpisodeNo, TextLevelRange;
    Ref<Image> ImageEpisodeState;
    Sprite SpriteStateLock, SpriteStateNormal, SpriteLevelBallCleared;
    Ref<GameObject> PosLevelBallParent;
    std::string BallTemplate;

protected:
    void Start() override;

private:
    int FirstLevel() const;
    bool IsLocked() const;
    void Unfold(bool atOnce);
    void Fold();
    void RemoveBalls();
    void AddBall(int level);

    std::vector<Ref<GameObject>> listObjLevelBalls;
    Vec2 baseSizeDelta{0};
};

/// Marks the row's arrow; it has no behaviour.
class UIEpisodeControlArrow final : public Component {};

}  // namespace hm
