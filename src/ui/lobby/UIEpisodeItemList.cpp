#include "ui/lobby/UIEpisodeItemList.h"

#include <fmt/core.h>

#include "economy/prizes/SeasonSpinEventData.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/lobby/UILevelBall.h"

namespace hm {
namespace {

constexpr int kLevelsPerEpisode = 20;
constexpr float kOpenHeight = 670, kArrowSeconds = 0.4f, kFoldSeconds = 0.5f;

}  // namespace

void UIEpisodeItemList::Start() { baseSizeDelta = RectPanel->SizeDelta(); }

int UIEpisodeItemList::FirstLevel() const { return kLevelsPerEpisode * (EpisodeNo - 1) + 1; }

bool UIEpisodeItemList::IsLocked() const { return PlayerDataManager::Instance().CurrentLevelNo < FirstLevel(); }

void UIEpisodeItemList::SetData(int episodeNo) {
    EpisodeNo = episodeNo;
    LocalizingStringManager::Instance().SetFont(*TextEpisodeNo);
    LocalizingStringManager::Instance().SetFont(*TextLevelRange);
    TextEpisodeNo->text = fmt::format("{}{}", Localized("LOBBY_EPISODE_PREFIX"), EpisodeNo);
    TextLevelRange->text =
        fmt::format("{}~{} {}", FirstLevel(), kLevelsPerEpisode * EpisodeNo, Localized("LOBBY_LEVELS"));
    ImageEpisodeState->sprite = IsLocked() ? SpriteStateLock : SpriteStateNormal;
}

void UIEpisodeItemList::OnPressButton(bool doNotTween) {
    const bool isOpen = tweenState == EpisodeItemTweenState::Open;
    if (IsLocked() || (!isOpen && tweenState != EpisodeItemTweenState::Close)) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    Tweens::LocalRotate(ImageEpisodeState->gameObject(), isOpen ? 0 : 90, kArrowSeconds);
    if (isOpen) return Fold();
    Unfold(doNotTween);
}

void UIEpisodeItemList::Fold() {
    tweenState = EpisodeItemTweenState::Closing;
    WidgetTweens::SizeDelta(*RectPanel, baseSizeDelta, kFoldSeconds)
        .OnComplete({this, &UIEpisodeItemList::RemoveBalls});
}

void UIEpisodeItemList::RemoveBalls() {
    for (const Ref<GameObject>& ball : std::exchange(listObjLevelBalls, {})) ball->Destroy();
    tweenState = EpisodeItemTweenState::Close;
}

void UIEpisodeItemList::Unfold(bool atOnce) {
    for (int i = 0; i < kLevelsPerEpisode; ++i) AddBall(FirstLevel() + i);

    const Vec2 openSize{RectPanel->SizeDelta().x, kOpenHeight};
    tweenState = atOnce ? EpisodeItemTweenState::Open : EpisodeItemTweenState::Opening;
    if (atOnce) {
        RectPanel->SetSizeDelta(openSize);
    } else {
        const Action opened{this, [this] { tweenState = EpisodeItemTweenState::Open; }};
        WidgetTweens::SizeDelta(*RectPanel, openSize, kFoldSeconds).OnComplete(opened);
    }
}

void UIEpisodeItemList::AddBall(int level) {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    GameObject& ball = *listObjLevelBalls.emplace_back(Instantiate(BallTemplate, PosLevelBallParent.get()));
    ball.Get<UILevelBall>()->UpdateItem(level - 1);
    if (level < player.CurrentLevelNo) return ball.Find("Cleared")->Get<Image>()->SetSprite(SpriteLevelBallCleared);

    ball.Find("RewardBox")->SetActive(!player.AllLevelCleared && level % 10 == 0);
    const SeasonSpinEvent season = SeasonSpinEventData::GetCurrentEvent();
    if (season == SeasonSpinEvent::None || level % 10 != 5) return;

    Image& mark = *ball.Find("SeasonEvent")->Get<Image>();
    mark.gameObject().SetActive(true);
    mark.sprite = EnumName(season);
    mark.SetNativeSize();
}

}  // namespace hm
