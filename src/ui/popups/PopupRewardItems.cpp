/*
 * Fills up to three reward slots and grants the reward once more after a watched ad. The SetData
 * overloads lay out the row with SetGrid and fill it through SetItem or ShowItem. Start picks its
 * coin effect from slot 0, so the data has to be set before it runs.
 */
#include "ui/popups/PopupRewardItems.h"

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIOverlayEffectManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

bool IsCounted(ServerItemIndex item) {
    // Relies on the order of ServerItemIndex: a new entry between these two bounds counts as well,
    // unless it is excluded like BoosterHBomb.
    return item >= ServerItemIndex::Coin && item <= ServerItemIndex::PreBoosterSimpleBomb &&
           item != ServerItemIndex::BoosterHBomb;
}

}  // namespace

void PopupRewardItems::Start() {
    Popup::Start();
    SoundSFX::Play(SFXIndex::DailyBonusGet);
    UIOverlayEffectManager::Instance().ShowEffectRibbonFireworks();
    // Only the first slot decides; coins in a later slot start no coin effect.
    if (rewardItemIndex[0] == ServerItemIndex::Coin) {
        // From where the popup will rest: it has only just begun to slide in.
        UIManager::Instance().ShowGetCoinEffect(*gameObject().Parent(), {0, 16}, {}, RewardCount[0]);
    }
}

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD) {
    ObjUserCSRewardPanel->SetActive(false);
    SetGrid(1);
    SetItem(0, item_index, value, enalbeRewardVideoAD);
}

void PopupRewardItems::SetData(std::span<const RewardItemData> data) {
    // Of five items the first three are shown; an empty list hides all slots.
    const int count = std::min(kSlotCount, int(data.size()));
    ObjUserCSRewardPanel->SetActive(false);
    SetGrid(count);
    for (int i = 0; i < count; ++i) SetItem(i, data[std::size_t(i)].item_index, data[std::size_t(i)].value, false);
}

void PopupRewardItems::SetData(int item_index, int value, int) {
    const auto item = ServerItemIndex(item_index);
    ObjUserCSRewardPanel->SetActive(false);
    SetGrid(1);
    // ShowItem changes only the slot, so the buttons and the item kept for the ad stay as they
    // are.
    ShowItem(0, item, value);
    if (!IsCounted(item)) TextRewardValue[0]->gameObject().Parent()->SetActive(false);
}

void PopupRewardItems::SetDataUserCSReward(int item_index, int value, std::string_view csRewardMessage) {
    SetData(ServerItemIndex(item_index), value, false);
    // SetData has just hidden this panel, so it is switched on afterwards.
    ObjUserCSRewardPanel->SetActive(true);
    TextUserCSRewardMessage->text = csRewardMessage;
}

void PopupRewardItems::SetItem(int index, ServerItemIndex item_index, int value, bool enalbeRewardVideoAD) {
    // Holds a single item: after a list of three it is the third.
    recvedRewardItemData = {item_index, value};
    RewardCount.at(std::size_t(index)) = value;
    ShowItem(index, item_index, value);

    ObjButtonRewardVideoAD->SetActive(enalbeRewardVideoAD);
    ObjButtonClaim->SetActive(true);
    if (enalbeRewardVideoAD) StartRoutine(DelayActivateClaimButton());
}

void PopupRewardItems::ShowItem(int index, ServerItemIndex item, int value) {
    const auto slot = std::size_t(index);
    // at() throws on a bad index before the unchecked accesses below.
    rewardItemIndex.at(slot) = item;
    ImageRewardItem[slot]->sprite = UIManager::Instance().GetServerRewardItemTypeSprite(item);
    ImageRewardItem[slot]->SetNativeSize();
    TextRewardValue[slot]->text = PlayerDataManager::GetRewardCountValue(item, value);
}

void PopupRewardItems::SetGrid(int count) {
    for (int i = 0; i < kSlotCount; ++i) items[std::size_t(i)]->SetActive(i < count);
    if (count < 1 || count > kSlotCount) return;
    Transform& grid = gridRoot->transform();
    // Moves the row left by half its width: 0 for one slot, -100 for two, -200 for three.
    grid.SetLocalPosition(Vec2(-kSlotSpacing / 2 * float(count - 1), grid.LocalPosition().y));
}

Routine PopupRewardItems::DelayActivateClaimButton() {
    ObjButtonClaim->SetActive(false);
    co_await Seconds(2);
    ObjButtonClaim->SetActive(true);
}

void PopupRewardItems::OnEventClose() {
    Popup::OnEventClose();
    UIManager::holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
    AdNetworkManager::Instance().ShowRewardAVIAd({this, &PopupRewardItems::RecevieRewardWatchAD});
}

void PopupRewardItems::RecevieRewardWatchAD(bool success) {
    // A failed ad leaves the popup open, so the reward can still be claimed.
    if (!success) return;
    // Copied to the stack, because closing may destroy this popup and its members.
    const std::array again{recvedRewardItemData};
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::DailySpin);
    PlayerDataManager::Instance().RewardServerItem(again[0].item_index, again[0].value,
                                                   ItemEarnedBy::Daily_Bonus_Double_Watch_AD);
    // This popup must leave the stack first, or Open would find its kind on top and return it.
    // Calling the base version leaves holdOnUpdateCoin alone until the second popup is closed.
    Popup::OnEventClose();

    auto* second =
        PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true});
    // The list overload never shows the ad button, so the offer is not repeated.
    if (second) second->SetData(again);
}

}  // namespace hm
