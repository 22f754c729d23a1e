/*
 * Builds the lobby over several frames and answers its buttons. Open hides the level items, sets
 * up the list and the bonus button, shows the items a frame later, and after another frame scrolls
 * to the player's level and may open the daily spin. The player's data comes from
 * PlayerDataManager, whose bonus dates ShowDailyBonusButton loads before Open uses one of them.
 */
#include "frame/scenes/SceneLobby.h"

#include "analytics/AppEventCommonParameters.h"
#include "analytics/services/LuCrossPromotion.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/settings/KovalGameSettings.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Time.h"
#include "platform/services/SystemServices.h"
#include "platform/widgets/controls/RecyclingList.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using AppEventCommonParameters::IsDifferentDay;

constexpr const char* kSiblingPackageId = "com.ferncastle.pebbleton";
constexpr float kMouseScrollSensitivity = 30;

void OpenFromLobby(PopupType type) { PopupManager::Instance().Open(type, {.enableBackCloseButton = true}); }

}  // namespace

Routine SceneLobby::Open() {
    ObjScrollItems->SetActive(false);
    // Set just on devices that are not mobile, so touch scrolling keeps the sensitivity laid out
    // in the scene.
    if (!SystemServices::Current().Info().isMobile) LevelBallScrollRect->scrollSensitivity = kMouseScrollSensitivity;
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
    Audio::PlayMusic("BGM");
    scrollView->SetRowCount(*ServerDataTable::MAX_LEVEL / kLevelsPerRow);
    ShowDailyBonusButton();
    co_await NextFrame();

    ObjScrollItems->SetActive(true);
    if (LuCrossPromotion::Instance().IsEnable) SetLevelBallScrollViewCrossPromotion();
    co_await NextFrame();

    ScrollToFrontier();
    const bool freeSpinWaits = IsDifferentDay(PlayerDataManager::Instance().lastRecvDailyBonusDateTime);
    // The exchange stands first, so the flag is used up on the first visit even when no spin
    // waits. A later visit in the same launch then opens nothing by itself.
    if (std::exchange(*firstLobby, false) && freeSpinWaits) OnPressDailySpin();
}

void SceneLobby::ShowDailyBonusButton() const {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Both dates are loaded before they are compared, and Open relies on the first one afterwards.
    player.LoadLastDailyBonusDate();
    player.LoadLastDailyBonusPremiumDate();
    // The button shows while at least one of the two bonuses, plain or premium, was last taken on
    // another day.
    ObjDailyBonusButton->SetActive(IsDifferentDay(player.lastRecvDailyBonusDateTime) ||
                                   IsDifferentDay(player.lastRecvDailyBonusPremiumDateTime));
}

void SceneLobby::ScrollToFrontier() const {
    RectTransform& content = *LevelBallScrollRect->content;
    // Levels count from 1, so levels 1 to 4 share row 0, and level 9 gives (9 - 1) / 4 = 2.
    const int row = (PlayerDataManager::Instance().CurrentLevelNo - 1) / kLevelsPerRow;
    content.SetAnchoredPosition({0, std::max(0.0f, std::min(content.Size().y, float(row)) * kRowHeight)});
    // The content was moved by code and not by a drag, so the list is told to refresh.
    scrollView->Refresh();
}

void SceneLobby::OnSceneHideEnd() { UIManager::Instance().HideCoinCurrentMenuLayer(); }

void SceneLobby::SetLevelBallScrollViewCrossPromotion() const {
    // The shift is about half the lost height. With stretched anchors and a centred pivot, the
    // bottom edge stays in place and the top comes down by about 421.
    RTLevelBallScrollPanel->SetSizeDelta({0, -421}).SetAnchoredPosition({0, -211});
}

void SceneLobby::OnPressTarnwickPromotion() { OpenFromLobby(PopupType::PopupTarnwickCrossPromotion); }
void SceneLobby::OnPressDailySpin() { OpenFromLobby(PopupType::PopupEventDailySpinReward); }

void SceneLobby::OnPressCrossPromotionBanner() {
    SystemServices::Current().OpenUrl(KovalGameSettings::StorePageURL(kSiblingPackageId));
}

}  // namespace hm
