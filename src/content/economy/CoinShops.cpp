/*
 * Builds the coin shop, its double-coin form, and the offer windows that sell one package each.
 * BuildCoinShop stacks package cards, two shelves of tiles and an ad strip in a column, and stores
 * the package and pack rows in PopupShopCoin. Shop packages and offers share AddPackageItems and
 * AddPriceButton, so their rows are filled alike. Prices aren't written here: the buttons start
 * with a plain caption that the row can reach through TextPrice.
 */
#include <fmt/core.h>

#include "content/economy/EconomyContent.h"
#include "content/economy/ShopPieces.h"
#include "economy/shops/ItemsShopCoin.h"
#include "economy/shops/PopupShopCoin.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using namespace Ui;

constexpr float kShelfWidth = 540;
constexpr Vec2 kTileSize{178, 204}, kTileButton{146, 56};
constexpr Place kTileButtonPlace{{0, 45}, kTileButton, Anchor::Bottom};
constexpr Color kRays = Color::Hex(0xffb62e);

std::string_view IconOf(ServerItemIndex item) { return UIManager::Instance().GetServerRewardItemTypeSprite(item); }

// Its caption stands until the store has named a price.
void AddPriceButton(ItemsShopCoin& row, GameObject& parent, const Place& place) {
    // TextPrice is the button's own caption, so a price replaces the word on the button and isn't
    // drawn beside it. A package row can be passed too, being an ItemsShopCoin.
    row.TextPrice =
        CaptionOf(TextButton(parent, "Buy", {"SHOP_BUY"}, place, {&row, &ItemsShopCoin::OnPressPurchaseButton}));
}

void AddPackageItems(ItemsShopCoinPackage& row, GameObject& shelf, const ShopCoinPackageData& goods, float iconSize) {
    for (const RewardItemData& item : goods.listRewardItemDatas) {
        GameObject& icon = Picture(shelf, IconOf(item.item_index), {.size = Vec2(iconSize)}).gameObject();
        // Counts are added in the order of listRewardItemDatas, so entry i of TextRewardValue
        // belongs to item i. Offset and type size scale with iconSize: at 64 the count is moved
        // 10.24 right and set at 21.76, at 90 it is 14.4 and 30.6.
        row.TextRewardValue.emplace_back(Figure(icon, "Count",
                                                {{iconSize * 0.16f, 0}, {iconSize, iconSize / 2}, Anchor::Bottom},
                                                Theme::kBold.Sized(iconSize * 0.34f)));
    }
}

ItemsShopCoinPackage& BuildPackage(GameObject& list, std::size_t index) {
    // Index 0 is dressed as the large package and any other as the small one, while the goods come
    // from shopCoinPackageData at the same index. Reordering that table would put the wrong look
    // and label on them.
    GameObject& card = Panel(list, index == 0 ? "TrayPurple" : "TrayBlue", {.size = {kShelfWidth, 120}}).gameObject();
    card.name = fmt::format("Package{}", index + 1);
    auto& row = card.Add<ItemsShopCoinPackage>();
    Picture(card, "Glow", {{-190, 10}, {170, 130}}).color = Theme::kHoney.WithAlpha(0.7f);
    Picture(card, index == 0 ? "Coins5" : "Coins3", {{-190, 20}, {76, 76}});
    row.TextRewardCoin = Figure(card, "Coins", {{-190, -25}, {130, 40}}, Theme::kGolden.Sized(25));
    row.coinEffectOffset = {0, 46};
    AddPackageItems(row, Row(card, "Items", {{-16, 13}, {220, 64}}, 6), PopupShopCoin::shopCoinPackageData[index], 64);
    Label(card, index == 0 ? "SHOP_PACKAGE_LARGE" : "SHOP_PACKAGE_SMALL", {{176, 30}, {150, 32}},
          Theme::kBold.Sized(18));
    AddPriceButton(row, card, {{176, -16}, kTileButton});
    return row;
}

GameObject& Tile(GameObject& parent) {
    Image& card = Panel(parent, "Card", {.size = kTileSize});
    card.borderScale = 0.7f;
    return card.gameObject();
}

// A card with a heap of coins over their number.
Text& BuildTile(GameObject& card, std::string_view heap) {
    Picture(card, "Sunburst", {{0, 46}, {150, 112}}).color = kRays;
    Picture(card, heap, {{0, 50}, {84, 84}});
    return Figure(card, "Coins", {{0, -9}, {150, 44}}, Theme::kHeading.Sized(27));
}

ItemsShopCoin& BuildCoinPack(GameObject& shelf, std::size_t index) {
    GameObject& card = Tile(shelf);
    card.name = fmt::format("Pack{}", index + 1);
    auto& row = card.Add<ItemsShopCoin>();
    // Heap sprites are numbered from 1, so index 0 uses Coins1, and each pack on the shelves needs
    // a sprite of its number.
    row.TextRewardCoin = BuildTile(card, fmt::format("Coins{}", index + 1));
    row.coinEffectOffset = {0, 55};
    AddPriceButton(row, card, kTileButtonPlace);
    return row;
}

// Once the card has been taken, the note under it shows.
void BuildDailyCoins(PopupShopCoin& popup, GameObject& shelf) {
    // The shelf lays out this node, not the card, so the tile keeps its room when the card is
    // hidden and the row doesn't close up.
    GameObject& place = Node(shelf, "Daily", {.size = kTileSize});
    GameObject& note = Panel(place, "Inset", {{0, 3}, kTileSize - Vec2(20, 26)}).gameObject();
    Picture(note, "Gift", {{0, 40}, {72, 72}}).color = Color::White().WithAlpha(0.55f);
    Label(note, "SHOP_FREE_TOMORROW", {{0, -42}, {140, 76}}, Theme::kCaption);

    GameObject& card = Tile(place);
    BuildTile(card, "Gift").text = std::to_string(PopupShopCoin::kDailyFreeCoins);
    TextButton(card, "FreeCoins", {"COIN_BAR_FREE", Tone::Blue, "IconVideo"}, kTileButtonPlace,
               {&popup, &PopupShopCoin::OnPressDailyFreeCoin});
    popup.ObjDailyFreeCoin = card;
}

void BuildAdCoins(GameObject& list) {
    GameObject& strip = Panel(list, "Inset", {.size = {kShelfWidth - 12, 66}}).gameObject();
    auto& row = strip.Add<CoinShopAdCoinItem>();
    Picture(strip, "Coin", {{40, 0}, {48, 48}, Anchor::Left});
    Figure(strip, "Coins", {{92, 0}, {50, 44}, Anchor::Left}, Theme::kGolden.Sized(28)).text =
        std::to_string(CoinShopAdCoinItem::kCoins);
    Label(strip, "SHOP_AD_COINS", {{-24, 0}, {230, 52}}, Theme::kBody.Sized(19));
    TextButton(strip, "AdCoins", {"BUTTON_AD_VIEW", Tone::Blue, "IconVideo"}, {{-88, -1}, {160, 56}, Anchor::Right},
               {&row, &CoinShopAdCoinItem::OnRewardADButtonEvent});
}

// It keeps taps from a popup beneath, and is tall enough to cover the screen while the shop slides in.
Image& BuildDimming(GameObject& root) {
    Image& dimming = Veil(root, "Dimming", Color::Clear());
    // Negative insets push the edges out past the root, 200 above and 1000 below.
    dimming.rectTransform().Stretch({.top = -200, .bottom = -1000});
    Button& button = Clickable(dimming, {&PopupManager::Instance(), &PopupManager::OnTapOutside});
    // A button this large must not change or shrink when pressed, or the whole backdrop would be
    // seen to react.
    button.transition = Transition::None;
    button.pressedScale = 1;
    return dimming;
}

PopupShopCoin& BuildCoinShop(GameObject& root, std::string_view titleKey) {
    auto& popup = root.Add<PopupShopCoin>();
    // Made before the frame, so that it lies behind the window and doesn't take the window's taps.
    popup.ImageBackBlocking = BuildDimming(root);
    GameObject& panel = FrameUnderCoinBar(popup, {titleKey, {620, 846}}).panel;
    GameObject& list = Column(panel, "Goods", {{0, -14}, {kShelfWidth, 720}});
    for (std::size_t i = 0; i < PopupShopCoin::shopCoinPackageData.size(); ++i) {
        popup.shopCoinPackageBehavior.emplace_back(BuildPackage(list, i));
    }
    // Three tiles of 178 and two gaps of 3 make 540, exactly kShelfWidth; a wider tile or gap
    // would no longer fit.
    GameObject& upper = Row(list, "Upper", {.size = {kShelfWidth, kTileSize.y}}, 3);
    GameObject& lower = Row(list, "Lower", {.size = {kShelfWidth, kTileSize.y}}, 3);
    BuildDailyCoins(popup, upper);
    for (std::size_t i = 0; i < popup.shopCoinBehavior.size(); ++i) {
        // The daily tile has the first place on the upper shelf, which leaves room for packs 0 and
        // 1; the rest go to the lower one.
        popup.shopCoinBehavior[i] = BuildCoinPack(i < 2 ? upper : lower, i);
    }
    BuildAdCoins(list);
    return popup;
}

// One of the shop's packages, on a window of its own.
struct Offer {
    PopupType type;
    const char* titleKey;
    const char* emblem;
    const char* tray;
    // Looked up with ShopGoods::Of when the window is built; several offers sell the same package.
    StoreProductType product;
};

constexpr Offer kOffers[] = {
    {PopupType::PopupStarterPack, "OFFER_STARTER_TITLE", "BoxClosedMint", "TrayBlue", StoreProductType::CoinPackage_2},
    {PopupType::PopupBoosterChristmasPack1, "OFFER_CHRISTMAS_TITLE", "EmblemChristmas", "TrayGreen",
     StoreProductType::CoinPackage_2},
    {PopupType::PopupBoosterChristmasPack2, "OFFER_CHRISTMAS_TITLE", "EmblemChristmas", "TrayPurple",
     StoreProductType::CoinPackage_1},
    {PopupType::PopupBoosterValentinePack1, "OFFER_VALENTINE_TITLE", "EmblemValentine", "TrayPink",
     StoreProductType::CoinPackage_2},
    {PopupType::PopupBoosterValentinePack2, "OFFER_VALENTINE_TITLE", "EmblemValentine", "TrayPurple",
     StoreProductType::CoinPackage_1},
};

void BuildOffer(GameObject& root, const Offer& offer) {
    const ShopCoinPackageData& goods = ShopGoods::Of(offer.product);
    auto& popup = root.Add<Popup>();
    GameObject& panel = FrameUnderCoinBar(popup, {offer.titleKey, {580, 720}}).panel;
    Sunburst(panel, {{0, 170}, {340, 340}}, kRays);
    Bob(Picture(panel, offer.emblem, {{0, 170}, {190, 190}}).gameObject());
    Label(panel, "OFFER_DESC", {{0, 30}, {470, 70}}, Theme::kBody.Sized(23));

    auto& row = panel.Add<ItemsShopCoinPackage>();
    GameObject& card = Panel(panel, offer.tray, {{0, -100}, {500, 170}}).gameObject();
    Picture(card, "Coins4", {{-160, 22}});
    row.TextRewardCoin = Figure(card, "Coins", {{-160, -38}, {146, 48}}, Theme::kGolden.Sized(30));
    row.coinEffectOffset = {0, 60};
    AddPackageItems(row, Row(card, "Items", {{76, 16}, {300, 90}}, 8), goods, 90);
    AddPriceButton(row, panel, {{0, 106}, kButtonSize, Anchor::Bottom});
    // Comes last, when the coin figure, the counts and the price caption are all set on the row.
    // BuildPackage makes no such call, as the shop popup keeps its rows.
    row.SetData(goods);
}

}  // namespace

void RegisterCoinShops() {
    RegisterPopup(PopupType::PopupShopCoin, [](GameObject& root) { BuildCoinShop(root, "SHOP_TITLE"); });
    RegisterPopup(PopupType::PopupCoinDoubleShop, [](GameObject& root) {
        // The two shops differ in their title and in this field, set once the shared builder has
        // returned.
        BuildCoinShop(root, "SHOP_SPECIAL_TITLE").coinShopType = PopupShopCoin::CoinShopType::DoubleCoin;
    });
    // Each lambda keeps a reference to its entry, which stays valid because kOffers has static
    // storage.
    for (const Offer& offer : kOffers)
        RegisterPopup(offer.type, [&offer](GameObject& root) { BuildOffer(root, offer); });
}

}  // namespace hm
