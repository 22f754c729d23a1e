/*
 * Fills a popup with rows of booster packs and keeps track of the booster given each day for an
 * advertisement. A constant table ties a booster kind to its packs and text keys, and both the
 * prices and the rows are taken from it through ShelfOf. SetPopup rebuilds the rows on each call
 * and asks IsBuyableAdItem whether an advertisement row goes first. That answer rests on the day
 * SetAdItemReceived stores in Preferences, so it does not depend on a popup being open.
 */
#include "economy/shops/PopupInGameItemStore.h"

#include <fmt/core.h>

#include "economy/profile/PlayerDataManager.h"
#include "economy/shops/ItemsInGameStore.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

namespace hm {
namespace {

using Packs = std::array<PacketDataSpecItemData, 4>;

// Item id, count, price, discount and badge.
// clang-format off
constexpr Packs listHammerStore   {{{ 7, 1, 12, 0, 2}, {11, 3,  35, 16, 0}, {12, 6,  70, 27, 1}, {13, 10, 116, 30, 0}}};
constexpr Packs listCandyPackStore{{{ 8, 1, 39, 0, 2}, {15, 3, 113, 16, 0}, {16, 6, 220, 27, 0}, {17, 10, 360, 30, 1}}};
constexpr Packs listHBombStore    {{{25, 1, 19, 0, 0}, {26, 3,  55, 16, 0}, {27, 6, 108, 27, 0}, {28, 10, 176, 30, 0}}};
[[maybe_unused]]  // no booster of its own
constexpr Packs listVBombStore    {{{29, 1, 19, 0, 0}, {30, 3,  55, 16, 0}, {31, 6, 108, 27, 0}, {32, 10, 176, 30, 0}}};
// clang-format on

struct Shelf {
    BoosterType boosterType;
    // Bound to one of the tables above. A constexpr Shelf can refer only to an object with static
    // storage, so the tables must not become locals.
    const Packs& packs;
    const char* titleKey;
    const char* descriptionKey;
};

constexpr Shelf kShelves[] = {
    {BoosterType::Hammer, listHammerStore, "POPUP_BOOSTER_STORE_HAMMER_TITLE", "POPUP_BOOSTER_STORE_HAMMER_DESC"},
    {BoosterType::HVBomb, listHBombStore, "POPUP_BOOSTER_STORE_HBOMB_TITLE", "POPUP_BOOSTER_STORE_HBOMB_DESC"},
    {BoosterType::Rainbow, listCandyPackStore, "POPUP_BOOSTER_STORE_CANDYPACK_TITLE",
     "POPUP_BOOSTER_STORE_CANDYPACK_DESC"},
};

// Null means that the kind has no shelf, and callers must check for it. A found pointer stays
// valid, since the table is static.
const Shelf* ShelfOf(BoosterType type) {
    const Shelf* shelf = std::ranges::find(kShelves, type, &Shelf::boosterType);
    return shelf == std::end(kShelves) ? nullptr : shelf;
}

// Each kind has its own key. A change in the text EnumName gives would leave the stored day behind
// under the old key.
std::string AdItemKey(BoosterType type) { return fmt::format("key_ad_item_{}", EnumName(type)); }
std::string Today() { return DateTime::Now().Date().ToString(); }

}  // namespace

// The first pack must stay the one with a single booster, or this is no longer a unit price:
// Hammer gives 12, not the 35 of its pack of three.
int PopupInGameItemStore::Get1BoosterPrice(BoosterType boosterType) {
    const Shelf* shelf = ShelfOf(boosterType);
    return shelf ? shelf->packs.front().normal_price : 0;
}

// Compares days as text, so nothing has to be reset at midnight: yesterday's date simply no longer
// matches. Both sides must take their text from Today().
bool PopupInGameItemStore::IsBuyableAdItem(BoosterType boosterType) {
    return Preferences::GetString(AdItemKey(boosterType)) != Today();
}

void PopupInGameItemStore::SetAdItemReceived(BoosterType boosterType) {
    Preferences::SetString(AdItemKey(boosterType), Today());
}

void PopupInGameItemStore::SetPopup(BoosterType boosterType, bool isTutorial) {
    if (!isTutorial) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    // A kind without a shelf leaves the texts and rows as they were, though the coin layer may
    // already have been switched on above.
    const Shelf* shelf = ShelfOf(boosterType);
    if (!shelf) return;
    LocalizingStringManager::Instance().SetLangValue(*TextTitle, shelf->titleKey);
    LocalizingStringManager::Instance().SetLangValue(*TextDesc, shelf->descriptionKey);

    // The list lets go of the old rows before they are destroyed, so a second call neither doubles
    // them nor keeps dead ones.
    listItems.clear();
    for (const auto* row : listParent->GetAllInChildren<ItemsInGameStore>(true)) row->gameObject().Destroy();
    const auto addRow = [&](const std::string& rowTemplate, std::size_t index) {
        const Ref<ItemsInGameStore> row = Instantiate<ItemsInGameStore>(rowTemplate, listParent.get());
        row->SetItem(shelf->packs[index], boosterType, int(index));
        return row;
    };
    // The advertisement row shows pack 0 from its own template and stays out of listItems, which
    // therefore holds just the four coin rows. The background is resized only when this row is
    // added.
    if (PlayerDataManager::Instance().IsHighLevelNonPayingUser() && IsBuyableAdItem(boosterType)) {
        popupBg->SetSize({550, 723}).transform().SetLocalPosition({0, 7.3f, 0});
        addRow(ObjAdBaseItem, 0);
    }
    for (std::size_t i = 0; i < shelf->packs.size(); ++i) listItems.push_back(addRow(ObjBaseItem, i));
}

void PopupInGameItemStore::OnEventClose() {
    Popup::OnEventClose();
    UIManager::Instance().HideCoinCurrentMenuLayer();
}

}  // namespace hm
