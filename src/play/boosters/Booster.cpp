/*
 * Dresses a booster's button, decides whether the booster may be used, and books each use.
 * ForceStart finds the button's parts and sets its first look. A use begins in UseBooster, which
 * raises the frame rate and flags the game panel, and ends in either CancelBooster or
 * CompleteUseBooster, which both undo these two. The number held is not kept here: Count reads it
 * from PlayerDataManager each time, so a label is right only after UpdateTextBoosterCount has run
 * again.
 */
#include "play/boosters/Booster.h"

#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/shops/PopupBoosterShop.h"
#include "economy/shops/PopupInGameItemStore.h"
#include "economy/store/IRVManager.h"
#include "frame/Utils.h"
#include "frame/settings/GlobalSetting.h"
#include "level/MapData.h"
#include "platform/input/Input.h"
#include "platform/render/Layers.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/services/SystemServices.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "play/GameMain.h"
#include "play/ShowBriefly.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/hud/InGameUIBoosterUsingGuide.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kMissMarkSeconds = 0.5f;
constexpr float kDisplayParticleScale = 1.6f;
constexpr float kPopupParticleScale = 3;  // on a square screen

// Without a level there is no GameMain, so the null test has to come first.
bool LevelTakesBoosters() {
    const GameMain* game = GameMain::main.get();
    return game && game->isPlaying && game->CanIWait() && !game->isGameResult;
}

// An empty sprite name leaves the old picture in place. The native size is taken after the new
// sprite is set, since it depends on that sprite.
void ShowPicture(const Ref<Image>& image, std::string_view sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    image->transform().SetLocalScale(1);
}

}  // namespace

void Booster::Show(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

int Booster::Count() const { return PlayerDataManager::Instance().BoosterCount[boosterType]; }

// Only the parent's layer tells a button in the level from one in a popup, so the answer is false
// until the button has a parent.
bool Booster::IsOnGameDisplay() const {
    return gameObject().Parent() && gameObject().Parent()->layer == Layer::UIInGame;
}

// A reference that is already set is kept, so repeated calls are harmless, and a part that was
// missing is looked for again.
void Booster::Caching() {
    if (!TextBoosterCount) TextBoosterCount = Part<Text>("Button_number/Text");
    if (!itemImage) itemImage = Part<Image>("Item");
    if (!buttonBuy) buttonBuy = gameObject().Find("Button_buy");
    if (!buttonNumberObj) buttonNumberObj = gameObject().Find("Button_number");
    if (!selectEffect) selectEffect = gameObject().Find("Eff_Item_use");
    if (!CenterPosition) CenterPosition = gameObject().Find("bg");
    if (!guide && IsOnGameDisplay()) FindGuide();
}

// Reads the parent without a test, so call it only once IsOnGameDisplay has returned true. The
// guide is searched for under the row's own parent, and a row with a vertical layout uses another
// guide than the rest.
void Booster::FindGuide() {
    const GameObject& row = *gameObject().Parent();
    const char* name = row.Get<VerticalLayoutGroup>() ? "ItemGuide" : "ItemGuide_top";
    const GameObject* found = row.Parent() ? row.Parent()->Find(name) : nullptr;
    if (found) guide = found->Get<InGameUIBoosterUsingGuide>();
}

void Booster::Start() { ForceStart(); }

void Booster::ForceStart() {
    Caching();
    SetImage();
    Show(buttonAdObj, false);
    Show(buttonBuy, false);
    Show(gameObject().Find("Button_number/ImageYellow"), true);
    if (guide) {
        if (auto* button = Get<Button>()) guide->RegistBoosterButton(*button);
        guide->gameObject().SetActive(false);
    }
    if (selectEffect) FitSelectEffect();
    // CancelBooster is virtual, so UIManager's event reaches the override of the derived class.
    if (IsOnGameDisplay()) UIManager::Instance().eventCancelBooster.Add({this, &Booster::CancelBooster});
}

void Booster::FitSelectEffect() {
    // The braces make minmax return values; its form with two arguments would return references to
    // temporaries that die with this line.
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    // In a popup the scale follows the screen's shape: 1080 by 1920 gives 3 * 1080 / 1920, about
    // 1.69, in either orientation.
    const float scale = IsOnGameDisplay() ? kDisplayParticleScale : kPopupParticleScale * shorter / longer;
    if (gameObject().Parent()) Utils::SetLayers(*selectEffect, gameObject().Parent()->layer);
    for (auto* particles : selectEffect->GetAllInChildren<ParticleSystem>(true))
        particles->transform().SetLocalScale(scale);
    Show(selectEffect->Find("Check"), false);
}

// Each type besides HVBomb and Rainbow gets the hammer's picture.
std::string_view Booster::GetItemSprite() const {
    const UIManager& root = UIManager::Instance();
    if (boosterType == BoosterType::HVBomb) return root.SpriteBoosterHVBomb;
    return boosterType == BoosterType::Rainbow ? root.SpriteBoosterRainbow : root.SpriteBoosterMagicHammer;
}

void Booster::SetImage() { ShowPicture(itemImage, GetItemSprite()); }

void Booster::SetLockImage() { ShowPicture(itemImage, UIManager::Instance().sprLock); }

// Android reports its back key as Escape. The call comes whether or not the booster is being
// aimed, so an override of CancelBooster must cope with having nothing to cancel.
void Booster::Update() {
    if (!Input::KeyPressed(Key::Escape)) return;
    if (SystemServices::Current().Info().platform == RuntimePlatform::Android) CancelBooster();
}

void Booster::OrientationChange(int /*orientation*/) {
    if (onSelect) CancelBooster();
}

// A tutorial skips the test of the level but not the count. Opening the shop still returns false,
// so the player has to tap again after buying.
bool Booster::CheckEnableBooster(bool isTutorial) {
    if (!isTutorial && !LevelTakesBoosters()) return false;
    if (Count() > 0) return true;
    auto* shop =
        PopupManager::Instance().Open<PopupBoosterShop>(PopupType::PopupBoosterShop, {.enableBackCloseButton = true});
    if (shop) shop->SetPopup(boosterType);
    return false;
}

// Unlike CheckEnableBooster this opens no shop: with none left it shows the connection error
// unless the network is verified, and returns false either way.
bool Booster::CheckEnableBoosterForPreBooster(bool isTutorial) {
    if (!isTutorial && !LevelTakesBoosters()) return false;
    if (Count() <= 0 && IRVManager::CurrentNetStatus() != NetStatus::NetVerified)
        PopupManager::Instance().OpenConnectionError();
    return Count() > 0;
}

void Booster::UseBooster(bool isTutorial) {
    mIsTutorial = isTutorial;
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    CPanelGameUI::Instance().isPlayingBoosterItem = true;
    if (isTutorial) onSelect = false;
}

// Takes nothing from the count and leaves onSelect as it is; a derived class that aims has to
// clear that itself.
void Booster::CancelBooster() {
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    CPanelGameUI::Instance().isPlayingBoosterItem = false;
    CPanelGameUI::Instance().UpdateTextBoosterCount();
}

void Booster::UpdateTextBoosterCount() {
    Show(buttonBuy, Count() == 0);
    if (TextBoosterCount) TextBoosterCount->text = std::to_string(Count());
}

void Booster::UpdatTextBoosterCountZero() {
    if (TextBoosterCount) TextBoosterCount->text = "0";
}

void Booster::EffectSelectFail(GameObject& target) const {
    ShowBriefly(selectFail, target.transform().Position(), kMissMarkSeconds);
}

// Needs a running level, as GameMain::main is used untested. The lowered count is saved before the
// label and the events read it.
void Booster::CompleteUseBooster() {
    GameMain& game = *GameMain::main;
    game.IsGettingItem = game.IsUseBooster = true;
    ++game.UsedBoosterCount.at(std::size_t(boosterType));
    ++game.UsedBoosterCountForSync.at(std::size_t(boosterType));
    AppEventManager::m_TempBox->listUsedBoosterOrder.push_back(boosterType);
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    CPanelGameUI::Instance().isPlayingBoosterItem = false;

    auto& player = PlayerDataManager::Instance();
    // The floor matters when a booster is used with none held: 3 becomes 2, but 0 stays 0.
    player.BoosterCount[boosterType] = std::max(0, Count() - 1);
    player.SaveBoosterData();
    UpdateTextBoosterCount();
    game.EventCounter();
    CompleteUseItem();
}

void Booster::CompleteUseItem() {
    GameMain& game = *GameMain::main;
    const MapData& level = *MapData::main;
    auto& events = AppEventManager::Instance();
    // Takes back the increment made in CompleteUseBooster, so the sync count is raised only while
    // a use is being booked.
    --game.UsedBoosterCountForSync.at(std::size_t(boosterType));
    const int price = PopupInGameItemStore::Get1BoosterPrice(boosterType);
    // Count() is already lowered here: a player who held 3 is reported with 2. A tutorial use
    // sends this event and the free one as well.
    events.SendAppEventInGameItemUsed(level.gid, price, Count(), boosterType, level.moveCount, game.moveCount,
                                      game.countOfEachTargetCount);
    if (!mIsTutorial) return;
    events.SendAppEventFreeInGameItemUsed(level.gid, Count(), boosterType, level.moveCount, game.moveCount,
                                          game.countOfEachTargetCount);
}

}  // namespace hm
