/*
 * Reports purchases, coins gained and spent, and the gain and use of items and lives. Each method
 * lays out one event and passes it to Send, mixing the caller's figures with common parameters and
 * with state kept in Box(). Balances, prices and stock are reported as the caller gives them, so
 * they must already describe the moment that the event is about. SendAppEventCoinConsumed and
 * SendAppEventInGameItemUsed also update running totals in Box(), so a repeated call counts twice.
 */
#include "analytics/events/Catalogue.h"
#include "ui/popups/PopupManager.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

// The product type is taken from Box() and not from an argument, so coinProductType has to be set
// before any purchase event is sent.
Fields Product(int coins, float priceDollar, int position) {
    return {
        {"HOW_MANY_COINS", coins},
        {"PRICE_IN_DOLLAR", priceDollar},
        NEEDED_COINS_FOR_WHAT, WHERE,
        {"POSITION_IN_THE_LIST", position},
        {"PRODUCT_TYPE", Readable(Box().coinProductType)},
    };
}

// Answers "YES" while PayCount is still 0, so the event has to go out before this purchase is
// added to the count; sent afterwards, a first purchase would read "NO".
Field IsFirstPurchase() { return Flag("IS_FIRST_TIME_PURCHASE", Player().PayCount == 0); }

// The goals are merged into one total, so goals with 3, 0 and 4 left are reported as 7.
Fields Progress(std::span<const int> goalsLeft, int movesGiven, int movesLeft) {
    return {
        {"LEVEL_OBJECTIVE_LEFT", SaturatedSum(goalsLeft)},
        {"NUMBER_OF_MOVES_GIVEN", movesGiven},
        {"NUMBER_OF_MOVES_LEFT", movesLeft},
    };
}

// Move packs share the list of used boosters with the other items, and this filter keeps them out
// of the count of items spent.
bool IsNoMovePack(BoosterType type) { return type != BoosterType::Move5 && type != BoosterType::Move1; }

}  // namespace

// The sum is the number of coins bought; the dollar price travels as a parameter inside Product.
void AppEventManager::SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                float priceDollar) {
    Send({.name = "COIN_PURCHASED_M", .gid = gid, .sum = getCoin}, {
        kTimeStamp, CoinsBefore(userCoinBefore), PLAYER_LIFE_REMAINS, kSpending, PLAYER_DAYS_SINCE_LAST_LOGIN,
        PLAYER_DAYS_SINCE_LAST_PURCHASE, kHighestPlayable, LEVEL_NUMBER, STAGE_NUMBER,
        Product(getCoin, priceDollar, listIndexByPosition),
        IsFirstPurchase(), SESSION_TIME_IN_SECONDS, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL, PLAYER_UID,
    });
}

// Here the sum is the price in dollars, unlike the coin count summed by SendAppEventCoinPurchased.
// The gid is accepted but not passed on, so the event is not tied to a level.
void AppEventManager::SendAppEventPurchased(int /*gid*/, int userCoinBefore, int getCoin, int listIndexByPosition,
                                            float priceDollar) {
    Send({.name = "PURCHASES_M", .sum = priceDollar}, {
        CoinsBefore(userCoinBefore), kSpending, PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_PURCHASE,
        kHighestPlayable,
        Product(getCoin, priceDollar, listIndexByPosition),
        IsFirstPurchase(), PLAYER_UID, PLATFORM,
    });
}

// The sum is the time since the account was created and not an amount of money or coins. The
// method does not test whether this is the first purchase, so the caller has to decide that.
void AppEventManager::SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                    float priceDollar, int iid) {
    Send({.name = "FIRST_TIME_PURCHASE_M", .gid = gid, .sum = GetDurationAfterAccountCreated()}, {
        kTimeStamp, CoinsBefore(userCoinBefore), PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
        PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_DATE_OF_INSTALL, kHighestPlayable, LEVEL_NUMBER, STAGE_NUMBER,
        Product(getCoin, priceDollar, listIndexByPosition),
        {"PRODUCT_ID_INTERNAL", std::to_string(iid)},
        kSession, PLAYER_UID,
    });
}

// Both balances come from the caller, and neither is worked out from the other and getCoin.
void AppEventManager::SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                             ItemEarnedBy rewardEarnedBy) {
    Send({.name = "COIN_EARNED_M", .gid = gid, .sum = getCoin}, {
        PLAYER_UID, CoinsBefore(userCoinBefore), CoinsAfter(userCoinAfter), PLAYER_LIFE_REMAINS, kSpending,
        PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN, IS_THIS_LEVEL_EVER_CLEARED, kHighestPlayable,
        {"HOW_MANY_COINS", getCoin},
        {"EARNED_BY", Readable(rewardEarnedBy)},
    });
}

void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter,
                                               CoinCategory byWhere, const std::string& specific_type, int iid) {
    // The addition runs in double, so the running total cannot overflow an int before Saturated
    // converts it back.
    Box().TotalSpentCoin = Saturated(double(Box().TotalSpentCoin) + usedCoin);
    // SPECIFIC_TYPE joins the text and the id, so "Retry" with 7 gives "Retry (7)".
    // LEVEL_PLAY_TYPE is written here as an entry of the event's own, with a value worked out from
    // gid, and not through the common parameter of that name.
    Send({.name = "COIN_CONSUMED_M", .gid = gid, .sum = usedCoin}, {
        PLAYER_UID, kTimeStamp, kSpending, STAGE_NUMBER, LEVEL_NUMBER, CoinsBefore(userCoinBefore),
        CoinsAfter(userCoinAfter), PLAYER_LIFE_REMAINS, IS_THIS_LEVEL_EVER_CLEARED,
        {"CATEGORY", GetCoinCategroyString(byWhere)},
        {"SPECIFIC_TYPE", fmt::format("{} ({})", specific_type, iid)},
        {"HOW_MANY_COINS", usedCoin},
        WHERE, kSession,
        {"LEVEL_PLAY_TYPE", GetLevelPlayTypeWithoutMapDataMain(gid)},
    });
}

void AppEventManager::SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                                    int userCoinBefore, int userCoinAfter,
                                                    GoalCounts countOfEachTargetRemainCount) {
    // Existing() may give null, in which case firstOffer is false and the purchase counts as a
    // normal one.
    const PopupManager* popups = PopupManager::Existing();
    const bool firstOffer = popups && popups->CurrentPopupType == PopupType::PopupGameOver;
    // This text is used when isPurchaseInGameOver is set; otherwise THROUGH_WHERE says "Ingame
    // Icon". The popup type at the end of the table follows firstOffer in both cases.
    const char* screen = firstOffer ? "Game Over Screen - Only 1 left" : "Game Over Screen - Normal";
    // Every type but Move1 is described as five moves, so callers should pass Move1 or Move5.
    // Move5 at 90 coins reads "5 Moves for 90 Coins".
    const int moves = type == BoosterType::Move1 ? 1 : 5;
    // The purchase count includes this one, so a continueCount of 2 is reported as 3; adding 1.0
    // makes the sum a double, which avoids int overflow. The count of items already spent skips
    // move packs: a list of Move5, another booster and Move1 gives 1.
    Send({.name = "MOVE_PACK_PURCHASED_M", .gid = gid, .sum = movePackPriceCoin}, {
        {"SPECIFIC_TYPE", fmt::format("{} Moves for {} Coins", moves, movePackPriceCoin)},
        {"PRICE_IN_COINS", movePackPriceCoin},
        {"PURCHASE_COUNT_INCLUDING_THIS", Saturated(continueCount + 1.0)},
        kTimeStamp, CoinsBefore(userCoinBefore), CoinsAfter(userCoinAfter), PLAYER_LIFE_REMAINS,
        PLAYER_DAYS_SINCE_INSTALL, kSpending, kHighestPlayable, STAGE_NUMBER, LEVEL_NUMBER, LEVEL_GAME_MODE,
        LEVEL_PLAY_TYPE,
        {"LEVEL_OBJECTIVE_LEFT", SaturatedSum(countOfEachTargetRemainCount)},
        {"COUNT_ALREADY_SPENT_INGAME_ITEM", int(std::ranges::count_if(Box().listUsedBoosterOrder, IsNoMovePack))},
        BUFFS_APPLIED,
        {"THROUGH_WHERE", Box().isPurchaseInGameOver ? screen : "Ingame Icon"},
        PLAYER_UID,
        {"MOVE_PACK_PURCHASED_POPUP_TYPE", firstOffer ? "Just One" : "More than one"},
    });
}

// A free pack has no price, so the sum is left empty and not set to 0.
void AppEventManager::SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                                        FreeMovePackPurchasedBy purchasedBy) {
    Send({.name = "FREE_MOVE_PACK_PURCHASED_M", .gid = gid}, {
        kTimeStamp, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, DID_PLAYER_EVER_PAY, kSpending, kHighestPlayable,
        PLAYER_UID, LEVEL_NUMBER, STAGE_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE,
        {"NUMBER_OF_MOVES_GIVEN", moveCount},
        {"PURCHASED_BY", Readable(purchasedBy)},
        CoinsBefore(userCoinBefore),
    });
}

// Reports an item used in a level and keeps the running counts that later calls rely on. Stock,
// price and moves come from the caller, while the number of items used and the previous item come
// from Box().
void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType,
                                                 int givenMoveCount, int remainMoveCount,
                                                 GoalCounts countOfEachTargetRemainCount) {
    ++Box().TotalSpendInGameItemsCount;
    // The old value is taken before the increment, so this item is not counted among those already
    // used: the first use reports 0 and the third reports 2.
    const int alreadyUsed = Box().NumOfItemsAlreadyUsedInLevel++;
    Send({.name = "ITEM_INGAME_USED_M", .gid = gid, .sum = price}, {
        {"ITEM_TYPE", GetBoosterName(itemType)},
        {"ITEM_PRICE_IN_COIN", price},
        LEVEL_NUMBER, STAGE_NUMBER, DYNAMIC_BALANCING, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE,
        {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
        {"NUMBER_OF_ITEMS_ALREADY_USED", alreadyUsed},
        {"ITEM_TYPE_USED_RIGHT_BEFORE", MemberName(Box().itemTypeUsedRightBefore)},
        Progress(countOfEachTargetRemainCount, givenMoveCount, remainMoveCount),
        PLAYER_LIFE_REMAINS, BUFFS_APPLIED, PLAYER_UID, kTimeStamp,
    });
    // This has to follow Send. Set any earlier, ITEM_TYPE_USED_RIGHT_BEFORE would name the item
    // being reported and not the one before it.
    Box().itemTypeUsedRightBefore = itemType;
}

// Unlike the paid event, this leaves the counters and itemTypeUsedRightBefore in Box() alone, so a
// free item does not show up as the previous item of the next paid one.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType,
                                                     int givenMoveCount, int remainMoveCount,
                                                     GoalCounts countOfEachTargetRemainCount) {
    Send({.name = "FREE_INGAME_ITEM_USED_M", .gid = gid}, {
        {"ITEM_TYPE", GetBoosterName(itemType)},
        LEVEL_NUMBER, STAGE_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE,
        {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
        Progress(countOfEachTargetRemainCount, givenMoveCount, remainMoveCount),
        PLAYER_LIFE_REMAINS,
    });
}

// The sum is the number of items gained. The price is accepted but not reported.
void AppEventManager::SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                                   int /*price*/, int prevNumOfItem) {
    Send({.name = "INGAME_ITEM_EARNED_M", .sum = NumOfEarnedItem}, {
        {"ITEM_TYPE", GetBoosterName(itemType)},
        {"HOW_MANY_ITEMS", NumOfEarnedItem},
        {"EARNED_BY", Readable(earnedBy)},
        {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
        PLAYER_DAYS_SINCE_INSTALL, kHighestPlayable, kTimeStamp,
    });
}

// The sum repeats the number of lives, and no level is attached to the event.
void AppEventManager::SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy) {
    Send({.name = "LIFE_EARNED_M", .sum = getLife}, {
        {"EARNED_BY", Readable(earnedBy)},
        {"HOW_MANY_LIVES", getLife},
        PLAYER_DAYS_SINCE_INSTALL, SESSION_COUNT_PLAY, PLAYER_UID, kTimeStamp,
    });
}
// clang-format on

}  // namespace hm
