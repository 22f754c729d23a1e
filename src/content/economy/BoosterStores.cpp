/*
 * Builds two popups that sell boosters: one shows a single booster with its price, the other a
 * list of packs. The list's rows are templates of their own, which PopupInGameItemStore is given
 * by name. Builders lay out the widgets and store them in the popup or row; titles, descriptions
 * and the large icon start empty and are left for those components to fill. Coin and ad rows share
 * BuildPack and differ in the button and what it calls.
 */
#include <fmt/core.h>

#include "content/economy/EconomyContent.h"
#include "content/economy/ShopPieces.h"
#include "economy/shops/ItemsInGameStore.h"
#include "economy/shops/PopupBoosterShop.h"
#include "economy/shops/PopupInGameItemStore.h"

namespace hm {
namespace {

using namespace Ui;

constexpr const char* kPackTemplate = "BoosterPackRow";
constexpr const char* kAdPackTemplate = "BoosterPackAdRow";
// Indexed by the value of BoosterType, so the order must follow that enum.
constexpr std::array<const char*, kBoosterTypeCount> kIcons{"BoosterHammer", "BoosterCross", "BoosterRainbow",
                                                            "BoosterMoves",  "BoosterLineH", "BoosterBomb"};
constexpr Place kPackButton{{-96, 1}, {160, 62}, Anchor::Right};

void BuildBoosterShop(GameObject& root) {
    auto& popup = root.Add<PopupBoosterShop>();
    const Window window = FrameUnderCoinBar(popup, {{}, {560, 620}});
    GameObject& panel = window.panel;
    Sunburst(panel, {{0, 104}, {340, 340}}, Color::Hex(0xffb62e));
    GameObject& showcase = Node(panel, "Showcase", {{0, 104}});
    // The popup gets the showcase to tween, while Bob moves the icon inside it, so the two motions
    // don't fight over one transform and the count stays clear of the bobbing.
    popup.tweeningObjects.push_back({showcase});
    popup.ImageBoosterIcon = Picture(showcase, {}, {.size = {168, 168}});
    Bob(popup.ImageBoosterIcon->gameObject());
    Figure(showcase, "Count", {{98, -58}, {130, 80}}, Theme::kGolden.Sized(52)).text =
        fmt::format("x{}", PopupBoosterShop::kBoostersSold);

    popup.TextTitle = window.title;
    popup.TextDesc = Label(panel, {}, {{0, -84}, {450, 110}});
    Button& buy =
        CoinButton(panel, "Buy", {{0, 104}, kButtonSize, Anchor::Bottom}, {&popup, &PopupBoosterShop::OnPressBuyItem});
    popup.DefaultTweeningButtons.push_back(buy.gameObject());
    popup.TextPrice = CaptionOf(buy);
    popup.SpriteBoosterHammer = kIcons[std::size_t(BoosterType::Hammer)];
    popup.SpriteBoosterHVBomb = kIcons[std::size_t(BoosterType::HVBomb)];
    popup.SpriteBoosterRainbow = kIcons[std::size_t(BoosterType::Rainbow)];
}

void AddMark(ItemsInGameStore& row, std::size_t index, std::string_view key, Tone tone) {
    Image& badge = Panel(row.gameObject(), Toned("Badge", tone), {{134, -4}, {148, 30}, Anchor::TopLeft});
    badge.borderScale = 0.75f;
    // The text is a child of the badge, so hiding the badge hides it too; both are still recorded,
    // under the same index.
    row.ObjsMarkBG[index] = badge.gameObject();
    row.ObjsMark[index] = Label(badge.gameObject(), key, {{0, 1}, {128, 26}}, Theme::kBold.Sized(17)).gameObject();
}

ItemsInGameStore& BuildPack(GameObject& root) {
    RectTransform::Of(root).SetSize({474, 100});
    auto& row = root.Add<ItemsInGameStore>();
    Panel(root, "Card", {.size = {474, 100}}).borderScale = 0.7f;
    // The icons are all built at the same spot and kept by index, so a row has to show just the
    // one for its booster.
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        row.ObjsBoosterIcon[i] = Picture(root, kIcons[i], {{56, 3}, {72, 72}, Anchor::Left}).gameObject();
    }
    row.TextCount = Figure(root, "Count", {{140, 0}, {90, 54}, Anchor::Left}, Theme::kGolden.Sized(34));
    GameObject& rosette = Picture(root, "Rosette", {{6, 3}, {80, 80}}).gameObject();
    row.TextDiscount =
        Figure(rosette, "Discount", {{0, 1}, {56, 52}}, Theme::kBold.Sized(17).Outlined(Theme::Edge(Tone::Pink)));
    row.TextDiscount->lineSpacing = 0.8f;
    // Both marks sit in one place as well, so no more than one should show at a time.
    AddMark(row, 0, "SHOP_MARK_BEST_VALUE", Tone::Green);
    AddMark(row, 1, "SHOP_MARK_POPULAR", Tone::Purple);
    return row;
}

void BuildCoinPack(GameObject& root) {
    ItemsInGameStore& row = BuildPack(root);
    row.ButtonBuy = CoinButton(root, "Buy", kPackButton, {&row, &ItemsInGameStore::OnPressBuyItem});
    row.TextCost = CaptionOf(*row.ButtonBuy);
}

void BuildAdPack(GameObject& root) {
    ItemsInGameStore& row = BuildPack(root);
    // TextCost stays unset, since this row has a fixed caption in place of a price.
    row.ButtonBuy = TextButton(root, "Watch", {"COIN_BAR_FREE", Tone::Blue, "IconVideo"}, kPackButton,
                               {&row, &ItemsInGameStore::OnPressBuyItemByRewardAVI});
}

void BuildPackStore(GameObject& root) {
    auto& popup = root.Add<PopupInGameItemStore>();
    const Window window = FrameUnderCoinBar(popup, {{}, {550, 620}});
    popup.popupBg = RectTransform::Of(window.panel);
    popup.TextTitle = window.title;
    popup.TextDesc = Label(window.panel, {}, {{0, -118}, {450, 72}, Anchor::Top}, Theme::kBody.Sized(22));
    popup.listParent = Column(window.panel, "Packs", {{0, -56}, {474, 510}}, 2);
    // These are template names, not objects, and must match the ones registered below.
    popup.ObjBaseItem = kPackTemplate;
    popup.ObjAdBaseItem = kAdPackTemplate;
}

}  // namespace

void RegisterBoosterStores() {
    RegisterPopup(PopupType::PopupBoosterShop, BuildBoosterShop);
    RegisterPopup(PopupType::PopupInGameItemStore, BuildPackStore);
    Templates::Register(kPackTemplate, BuildCoinPack);
    Templates::Register(kAdPackTemplate, BuildAdPack);
}

}  // namespace hm
