/*
 * Follows a player through the coin purchase popup, from its appearance to a click, a cancellation
 * or a confirmed purchase. The popup event and the later steps each stamp the current time into
 * Box(), so that the stamp marks the latest step reported. The click, cancel and confirm senders
 * differ just in event name and source of the coin balance, and share SendStep. The conversion
 * event stands apart: it summarises the furthest step reached and leaves the stamp alone.
 */
#include "analytics/events/Catalogue.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

constexpr std::array kBuyer{PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                            PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE};

void SendStep(std::string_view name, PurchaseTypeOfPopup popup, int coins, int position, float price, int seconds) {
    // Restarts the step clock for whatever follows. The seconds sent below were measured by the
    // caller and passed in, so this reset does not affect them.
    Box().PurchaseFunnelStepElapsedTime = DateTime::Now();
    Send({name}, {
        WHERE, NEEDED_COINS_FOR_WHAT, PLAYER_UID, PLATFORM, kBuyer, SESSION_TIME_IN_SECONDS,
        {"TYPE_OF_POPUP", Readable(popup)},
        CoinsBefore(coins),
        {"POSITION_IN_THE_LIST", position},
        {"PRICE_IN_DOLLAR", price},
        {"TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC", seconds},
    });
}

}  // namespace

void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
    // Starts the clock for the first step after the popup; no elapsed time is reported here.
    Box().PurchaseFunnelStepElapsedTime = DateTime::Now();
    Send({.name = "PURCHASE_FUNNEL_POPUP_SHOWN_M_1"}, {
        WHERE, NEEDED_COINS_FOR_WHAT, PLAYER_UID, PLATFORM, kTimeStamp, kBuyer,
        {"TYPE_OF_POPUP", Readable(popupType)},
        PLAYER_COIN_BALANCE_BEFORE_EVENT,
    });
}

void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                              float priceDollar, int popupOpenDurationTimeSec) {
    // Nothing has been bought at this point, so the current balance serves as the balance before
    // the event.
    SendStep("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, Player().Coin, listIndexByPosition, priceDollar,
             popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                         float priceDollar, int popupOpenDurationTimeSec) {
    SendStep("PURCHASE_FUNNEL_CANCELED_M_1", popupType, Player().Coin, listIndexByPosition, priceDollar,
             popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore,
                                                          int listIndexByPosition, float priceDollar,
                                                          int popupOpenDurationTimeSec) {
    // The caller supplies the earlier balance, because by now Player().Coin may already include
    // the purchased coins.
    SendStep("PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, userCoinBefore, listIndexByPosition, priceDollar,
             popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int userCoinBefore, int listIndexByPosition,
                                                               float priceDollar, int popupOpenDurationTimeSec) {
    // The sum is 1 only for Purchased, so adding up the sums counts completed purchases. The step
    // label is numbered from one: a step whose enum value is 0 is sent with the prefix "1. ".
    Send({.name = "PURCHASE_FUNNEL_CONVERSION_RATE_M_1", .sum = step == PurchaseReachedStep::Purchased}, {
        PLAYER_UID, PLATFORM, kBuyer, SESSION_TIME_IN_SECONDS,
        {"PURCHASE_STEP_REACHED", fmt::format("{}. {}", int(step) + 1, Readable(step))},
        {"TYPE_OF_POPUP", Readable(popupType)},
        WHERE, NEEDED_COINS_FOR_WHAT, CoinsBefore(userCoinBefore),
        {"POSITION_IN_THE_LIST", listIndexByPosition},
        {"PRICE_IN_DOLLAR", priceDollar},
        {"TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec},
    });
}
// clang-format on

}  // namespace hm
