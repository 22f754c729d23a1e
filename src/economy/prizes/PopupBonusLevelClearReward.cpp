/*
 * Runs the choice of three prize boxes after a bonus level. A press is checked, settled as free,
 * paid in coins or paid by an advertisement, and then starts a routine that draws a prize, plays
 * the opening, credits the prize and offers what is left. The emptied entries of TextPriceCoin and
 * the box names record which boxes are gone, remainRewardBoxCount tells how many are left, and
 * isAnimate holds back presses and closing while a box opens.
 */
#include "economy/prizes/PopupBonusLevelClearReward.h"

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/prizes/Weights.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "frame/text/LocalizingStringManager.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using enum ServerItemIndex;

GameObject& TagOf(const Text& label) { return *label.gameObject().Parent(); }

// Opens the coin shop instead when the player has too few.
bool TakeCoins(int price) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    const bool affordable = player.Coin >= price;
    affordable ? player.DecreaseCoin(price) : PopupManager::Instance().OpenPopupShopCoin();
    return affordable;
}

}  // namespace

// clang-format off
constinit const std::array<RewardBoxProbData, 12> PopupBonusLevelClearReward::listProbTable{{
    {Coin, 2, 300}, {Coin, 3, 100}, {Coin, 5, 30}, {Coin, 10, 1}, {Coin, 20, 1},
    {BoosterHammer, 1, 45}, {BoosterVBomb, 1, 20}, {BoosterHVBomb, 1, 20}, {BoosterRainbow, 1, 3},
    {PreBoosterPlusMove, 1, 160}, {PreBoosterHBomb, 1, 160}, {PreBoosterSimpleBomb, 1, 160}}};
// clang-format on

void PopupBonusLevelClearReward::Start() {
    // Read once, so the popup keeps one kind of price even if the player's standing changes while
    // it is open.
    IsPriceTypeAD = PlayerDataManager::Instance().IsHighLevelNonPayingUser();
    Popup::Start();
    // The weights add up to 1000, so each counts tenths of a percent: the 300 of two coins is a
    // 30% chance.
    totalDiceValue = Weights::Sum(listProbTable);
    for (std::size_t i = 0; i < kBoxCount; ++i) {
        Text& label = *TextPriceCoin[i];
        label.text = IsPriceTypeAD ? Localized("BUTTON_AD_VIEW") : std::to_string(PRICE_COIN_FOR_OPEN);
        if (IsPriceTypeAD) DressTagForAdvertisement(label);
        // The first box is free, so no price shows until OfferRemainingBoxes brings the tags back.
        TagOf(label).SetActive(false);
        ObjRewardBoxOpenAnimation[i]->SetActive(false);
        EnhancedEffect[i]->SetActive(false);
    }
    ObjCloseButton->SetActive(false);
    buttonOpenAll->SetActive(false);
}

// Makes room for words in place of a number: of the tag's width of 226, the margins of 75 and 20
// leave 131 for the label, with the icon on the left.
void PopupBonusLevelClearReward::DressTagForAdvertisement(Text& label) const {
    Image& icon = *TagOf(label).Children().front()->Get<Image>();
    icon.SetSprite(iconPrice.at(0));
    icon.transform().SetLocalScale(0.5f);
    icon.rectTransform().SetSize({109, 75.5f}).SetAnchoredPosition({-60.6f, 1.7f});
    label.rectTransform().Stretch({.left = 75, .top = 2, .right = 20, .bottom = 2});
    RectTransform::Of(TagOf(label)).SetSize({226, 76});
}

// Matches the names "0", "1" and "2". Any other name, such as the "blank" of an opened box, gives
// -1, which callers must check before using it as an index.
int PopupBonusLevelClearReward::BoxIndex(const GameObject& box) {
    for (int index = 0; index < kBoxCount; ++index) {
        if (box.name == std::to_string(index)) return index;
    }
    return -1;
}

void PopupBonusLevelClearReward::OnOpenRewardBox(GameObject& pressedObj) {
    if (isAnimate || BoxIndex(pressedObj) < 0) return;
    // A full count means nothing has been opened yet, so this box costs nothing whichever price
    // type applies.
    if (remainRewardBoxCount == kBoxCount) return OpenRewardBox(pressedObj, false);
    if (!IsPriceTypeAD) return PayForBox(pressedObj);

    // Runs after the advertisement ends. One that was not watched to the end leaves the box closed
    // and the price unchanged.
    const auto finished = [this, &pressedObj](bool watched) {
        if (!watched) return;
        OpenRewardBox(pressedObj, false);
        AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::RewardBox);
    };
    AdNetworkManager::Instance().ShowRewardAVIAd({this, finished});
}

void PopupBonusLevelClearReward::PayForBox(GameObject& box) {
    // The balance has to be read before TakeCoins lowers it, because the event reports both sides:
    // 20 coins before and 17 after.
    const int before = PlayerDataManager::Instance().Coin;
    if (!TakeCoins(PRICE_COIN_FOR_OPEN)) return;
    AppEventManager::Instance().SendAppEventCoinConsumed(PRICE_COIN_FOR_OPEN, MapData::main->gid, before,
                                                         before - PRICE_COIN_FOR_OPEN, CoinCategory::BonusBox, "", 0);
    OpenRewardBox(box, true);
}

void PopupBonusLevelClearReward::OpenRewardBox(GameObject& pressedObj, bool openByCoin) {
    // Checked again because an advertisement's callback comes later than the press, when the box
    // may already be open.
    if (BoxIndex(pressedObj) < 0) return;
    const auto index = std::size_t(BoxIndex(pressedObj));
    TakeBoxAway(index);
    // The old count is compared, so the coin display is raised for the first box only, and the
    // routine below already sees the lowered count: 3 - 2 reports box number 1.
    if (remainRewardBoxCount-- == kBoxCount) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    StartRoutine(
        openAnimationBox(ObjRewardBoxOpenAnimation[index], PlayerDataManager::Instance().Coin, openByCoin, false));
}

void PopupBonusLevelClearReward::OnOpenAll() {
    if (isAnimate) return;
    const int previousCoin = PlayerDataManager::Instance().Coin;
    // With two boxes left, one payment of 5 opens both, where two single payments would come to 6.
    const bool openByCoin = remainRewardBoxCount == 2;
    if (openByCoin && !TakeCoins(PRICE_COIN_FOR_OPEN_ALL)) return;

    // Zeroed before the routines start, so that OfferRemainingBoxes does not bring the open-all
    // button back when they end.
    remainRewardBoxCount = 0;
    for (std::size_t index = 0, started = 0; index < kBoxCount; ++index) {
        if (!TextPriceCoin[index]) continue;
        TakeBoxAway(index);
        StartRoutine(openAnimationBox(ObjRewardBoxOpenAnimation[index], previousCoin, openByCoin, ++started == 2));
    }
}

// Must run once per box: the label is taken out of its slot and used a last time to hide its tag,
// so a second call would dereference null. The new name makes BoxIndex refuse later presses.
void PopupBonusLevelClearReward::TakeBoxAway(std::size_t index) {
    TagOf(*std::exchange(TextPriceCoin[index], nullptr)).SetActive(false);
    ObjRewardBox[index]->name = "blank";
    ObjRewardBox[index]->SetActive(false);
    ObjRewardBoxOpenAnimation[index]->SetActive(true);
}

Routine PopupBonusLevelClearReward::openAnimationBox(Ref<GameObject> objOpenBox, int previousCoin, bool openByCoin,
                                                     bool isLast) {
    isAnimate = true;
    // Drawn before the animation and kept in the routine, so two boxes opened together draw
    // separately and may hold the same prize.
    const int row = Weights::RowAt(listProbTable, Random::Below(totalDiceValue));
    const RewardBoxProbData reward = listProbTable.at(std::size_t(row));
    buttonOpenAll->SetActive(false);
    if (!openAll || isLast) {
        AppEventManager::Instance().SendAppEventRandomBoxResult(kBoxCount - remainRewardBoxCount, MapData::main->gid,
                                                                openByCoin, previousCoin, reward.item_index,
                                                                reward.value, openAll);
    }
    SoundSFX::Play(SFXIndex::SpecificLevelBonus);
    co_await Seconds(kOpeningSeconds);

    Reveal(*objOpenBox, reward);
    PlayerDataManager::Instance().RewardServerItem(reward.item_index, reward.value, ItemEarnedBy::BonusBox);
    for (const Ref<GameObject>& highlight : EnhancedEffect) highlight->SetActive(false);
    co_await Seconds(0.4);

    objOpenBox->SetActive(false);
    OfferRemainingBoxes();
}

void PopupBonusLevelClearReward::Reveal(const GameObject& objOpenBox, const RewardBoxProbData& reward) const {
    GameObject& shown = *Instantiate(ObjBaseRewardItem, objOpenBox.Parent());
    shown.SetSiblingIndex(objOpenBox.SiblingIndex());
    shown.transform().SetLocalPosition(objOpenBox.transform().LocalPosition());
    shown.Children().at(0)->Get<Image>()->SetSprite(
        UIManager::Instance().GetServerRewardItemTypeSprite(reward.item_index));
    shown.Children().at(2)->Get<Text>()->text = PlayerDataManager::GetRewardCountValue(reward.item_index, reward.value);

    // The template's own scale must be read before it is overwritten, as the tween shrinks the
    // item from 2.4 back to it.
    const Vec3 scale = shown.transform().LocalScale();
    shown.transform().SetLocalScale(Vec3(2.4f, 2.4f, 0));
    Tweens::Scale(shown, scale, 0.6f).SetEase(Ease::OutBounce);
}

void PopupBonusLevelClearReward::OfferRemainingBoxes() {
    for (std::size_t i = 0; i < kBoxCount; ++i) {
        if (!TextPriceCoin[i]) continue;
        EnhancedEffect[i]->SetActive(true);
        TagOf(*TextPriceCoin[i]).SetActive(true);
    }
    // Open-all is a coin offer for exactly two boxes. It shows after the free box, and is gone
    // once one more has been opened.
    buttonOpenAll->SetActive(remainRewardBoxCount == 2 && !IsPriceTypeAD);
    ObjCloseButton->SetActive(true);
    isAnimate = false;
}

void PopupBonusLevelClearReward::OnEventClose() {
    // Ignored while a box is opening, because the prize is credited only after the opening delay.
    if (isAnimate) return;
    Popup::OnEventClose();
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
    if (GameMain::main) GameMain::main->OnEventCloseBonusLevelClearReward();
}

}  // namespace hm
