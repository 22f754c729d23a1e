/*
 * Turns what happens in the game into named analytics events, grouped by subject. The caller fills
 * in the shared m_TempBox, then calls the builder with the facts it knows itself; the parameters
 * leave through SendAppEvent, which may drop them. Awake restores the stored part of the box, so
 * those fields hold their saved values only after it has run. Many builders take long runs of
 * plain numbers, where the order of the arguments is all that tells them apart. The last group has
 * empty bodies, so calling those does nothing.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analytics/AnalyticsSink.h"
#include "analytics/AppEventEnums.h"
#include "analytics/AppEventTempBox.h"
#include "analytics/InitialLaunchFunnel.h"
#include "frame/GameFailResultReason.h"
#include "frame/MonoSingleton.h"
#include "frame/RewardItemData.h"
#include "frame/SceneType.h"

namespace hm {

/// The one entry point of analytics: a builder for each event. Builders never fail and never call back. A caller first
/// writes what the event reads into `m_TempBox`; outside a level it passes -1 as `gid`.
class AppEventManager : public MonoSingleton<AppEventManager> {
public:
    using AdAccessedBy = hm::AdAccessedBy;
    using CoinCategory = hm::CoinCategory;
    using ItemEarnedBy = hm::ItemEarnedBy;
    using PurchaseTypeOfPopup = hm::PurchaseTypeOfPopup;
    using PurchaseReachedStep = hm::PurchaseReachedStep;
    using AdCompletedStepReached = hm::AdCompletedStepReached;
    using SessionStartedAs = hm::SessionStartedAs;
    using StageClearPopupClosedAction = hm::StageClearPopupClosedAction;
    using AdPlacement = hm::AdPlacement;
    using GoalCounts = std::span<const int>;

    static constexpr std::string_view appName = "QV_M";
    // Static, so it can be written without an instance, and inline, so all users share one box.
    // Awake overwrites the fields that it restores, such as countFailStreak; a value put there
    // earlier is lost.
    static inline PerLaunch<AppEventTempBox> m_TempBox;

    // Starts false and changes only when CheckCheater runs or someone assigns it.
    bool isCheater = false;       ///< While set, every event is dropped.
    // Zero until Awake sets it from universal time.
    int startTimeAfterLogin = 0;  ///< Unix seconds.
    InitialLaunchFunnel initialLaunchFunnel;

    /// Events go to `sink` for the rest of this launch. The game attaches none.
    static void AttachSink(AnalyticsSink* sink);

    /// The single exit of every builder. An event without parameters is dropped.
    void SendAppEvent(std::string_view appEventName, std::optional<float> valueToSum,
                      std::optional<EventParameters> parameters);
    // Reads the booster counts once. Nothing watches them afterwards, so call it again when they
    // may have changed.
    void CheckCheater();

    /// The readable form of an enumeration member's name.
    static std::string GetLogTypeString(std::string_view enumString);
    // Gives "Normal" for a positive gid such as 12, and "N/A" for 0 or for the -1 used outside a
    // level.
    static std::string GetLevelPlayType(int gid);
    // Forwards unchanged, so both names agree for every gid.
    static std::string GetLevelPlayTypeWithoutMapDataMain(int gid) { return GetLevelPlayType(gid); }
    static std::string GetLocalNotiPushID(int index);

    // --- Session and account ---

    void SendAppEventDailyPlayerStatus();
    // The duration is in hours, unlike startTimeAfterLogin, which is in seconds.
    void SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs);
    void SendAppEventPlayerADSource();
    // Takes no origin; AppEventTempBox::fbLoginWhere is the place for it and stays ETC until
    // written.
    void SendAppEventLoginWithFacebook();
    // Only the player's action is passed. The place that asked belongs in
    // AppEventTempBox::permissionAccessedBy, to be written before the call.
    void SendAppEventGetPermissionFriendList(GetPermissionActionType actionType);
    void SendAppEventGetPermissionPublish(GetPermissionActionType actionType);

    // --- Level start and result ---

    void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStar,
                                int prevHighScore);
    void SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount);
    void SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount);
    // Has no arguments, so what it can say about the closing of the window has to be in the box
    // first, as stageClearedPopupClosedAction.
    void SendAppEventPopupLevelCleared();
    // GoalCounts is a view and owns nothing: the caller's array must stay alive and unchanged
    // during the call. The same holds for the other builders that take one.
    void SendAppEventLevelFail(int gid, int getStarCount, int getScore, int remainMoveCount,
                               GoalCounts countOfEachTargetRemainCount);
    void SendAppEventLevelResetWithoutUsingMove(int gid);
    void SendAppEventFirstTimeLevelFailed(int gid);
    void SendAppEventFirstTimeNoMoreLives(int gid);

    // --- Coins, items and purchases ---

    void SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                   float priceDollar);
    // The kind of pack is not an argument. AppEventTempBox::coinProductType starts as
    // Regular_Coin_Pack, so write it before reporting another pack.
    void SendAppEventPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
    void SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                       float priceDollar, int iid);
    // Balance before, gain and balance after are passed separately, so the caller must keep them
    // in step, for example 100, 20 and 120.
    void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                ItemEarnedBy rewardEarnedBy);
    // The amount comes first and the gid second, the reverse of SendAppEventCoinEarned. Both are
    // int, so swapping them compiles.
    void SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter, CoinCategory byWhere,
                                  const std::string& specific_type, int iid);
    // Unlike most builders for a level, this one takes the type ahead of the gid.
    void SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                       int userCoinBefore, int userCoinAfter, GoalCounts countOfEachTargetRemainCount);
    void SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                           FreeMovePackPurchasedBy purchasedBy);
    // The price sits between the gid and the previous item count. The free variant below has no
    // price, so its later arguments move up by one.
    void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                    int remainMoveCount, GoalCounts countOfEachTargetRemainCount);
    void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                        int remainMoveCount, GoalCounts countOfEachTargetRemainCount);
    // Three ints in a row: the number earned, the price, and the number held before. Mixing them
    // up compiles without complaint.
    void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem, int price,
                                      int prevNumOfItem);
    void SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy);

    // --- Level play ---

    void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);
    // GameUnMatchedMoveBlockCount in the box goes back to 0 in InitGamePlay, so report a level
    // before the next one starts.
    void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
    void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
    // The howManyMakeBlock counters belong to the level in play, and InitGamePlay clears them;
    // call this before the next level begins.
    void SendAppEventCreateSpecialBlock(int gid, bool isClearStage);
    // Takes the booster as a number, while SendAppEventPreBoosterPurchased takes it as text.
    void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
    void SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType);
    void SendAppEventPreBoosterBuyAndStock();
    void SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar);
    // The flag says whether the player responded at all; in SendAppEventLevelRatingAnswer the flag
    // in the same place is the answer itself.
    void SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar);
    // Ints, bools and a float convert into one another silently here, so a misplaced argument
    // still compiles. Check each call against this order, above all the four bools in a row and
    // the five counts after iapAmount.
    void SendAppEventGameComplete(int gid, int initialCoin, int initialMoveCount, bool paidBefore, bool paidDuring,
                                  bool isLevelCleared, bool hadEnteredShop, int purchaseMoveCoin, int purchaseMoveAD,
                                  int iapCount, float iapAmount, int coinProductPurchaseCount, int usedBoosterCount,
                                  int leftMoveCount, int leftLevelGoalCount, int starCount);

    // --- Purchase funnel ---

    void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
    // The time the window was open is in whole seconds and measured by the caller.
    // AppEventTempBox::PurchaseFunnelStepElapsedTime is a point in time, not a duration, so it
    // cannot be passed as it is.
    void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                 float priceDollar, int popupOpenDurationTimeSec);
    void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition, float priceDollar,
                                            int popupOpenDurationTimeSec);
    // The coin balance comes before the list index here, while the clicked and canceled steps have
    // no balance.
    void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                                             float priceDollar, int popupOpenDurationTimeSec);
    // Takes the step as a value, where the calls above have a method for each outcome.
    void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                  int userCoinBefore, int listIndexByPosition, float priceDollar,
                                                  int popupOpenDurationTimeSec);

    // --- Advertisements ---

    void SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy);
    void SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                 AdAccessedBy adAccessedBy);
    // Has the arguments of SendAppEventAdCompleted, preceded by the step reached and the seconds
    // that the window was open.
    void SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec, int beforeLife,
                                      int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                      AdAccessedBy adAccessedBy);
    void SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy);

    // --- Reward results ---

    void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, int iid, int rewardValue,
                                             bool spinByCoin);
    // The item is a ServerItemIndex here and a plain int in SendAppEventDailySpinBonusCollected.
    void SendAppEventRandomBoxResult(int howManyBoxesOpened, int gid, bool openByCoin, int ownedCoin,
                                     ServerItemIndex iid, int rewardValue, bool allOpen);
    void SendAppEventRandomBoxClosedByX();
    void SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount, int spinIndex,
                                               const std::string& rewardType);

    // --- Lives and notices ---

    void SendAppEventLifeConsumed(PlayerAction playerAction, int gid);
    // Takes the last level played, not a gid, as its final argument; the life count comes first
    // and the balance second.
    void SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel);
    void SendAppEventLifeNoMoreLives(int lastPlayedLevel);
    // isAll is an int although isManualSelect is a bool, so the two counts and isAll can be
    // swapped unnoticed.
    void SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll, bool isManualSelect);
    void SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll);
    void SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title, const std::string& message,
                                    const std::map<std::string, std::string>& dict);
    void SendAppEventPushNoti(int index, const std::string& message);

    // --- Miscellaneous ---

    void SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName);
    void SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex);
    void SendAppEventMISCExceptionMascotsTreeTutorial();
    void SendAppEventMISCUpdatePopup(bool DidPushUpdateButton);
    void SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy);
    void SendAppEventMISCOfflinePlayOccured(int playOfflineCount);
    void SendAppEventTarnwickCrossPromotionConversionRate(bool isClose, const std::string& accessBy);
    void SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, const std::string& storeVersion);
    void SendAppEventMISCTryToQuitByBackButton();
    void SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond);
    void SendAppEventBlockFestivalVoteConversionRate(bool voted, const std::string& targetGameName);
    void SendAppEventBlockFestivalDownloadConversionRate(bool downloaded, const std::string& targetGameName);
    void SendAppEventAgeGateStart();
    void SendAppEventAgeGateResponse(int age);

    // --- Where an attribution service or a logger of our own would be told ---

    void SendAppEventToTarnwickGamesLogger(const std::string& /*eventName*/, const EventParameters& /*dicParam*/,
                                           std::optional<float> /*valueToSum*/) {}
    // An overload for values that are already text; like the one above, it discards them.
    void SendAppEventToTarnwickGamesLogger(const std::map<std::string, std::string>& /*formatForSending*/) {}
    void AttributionAppEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*values*/) {}
    void SendAttributionADImpression(const std::string& /*adKind*/) {}
    // The four stages of a rewarded advertisement, prompt to completion. The parameter has no name
    // because the empty body does not use it.
    void SendAttributionEventRewardADPrompt(AdPlacement) {}
    void SendAttributionEventRewardADInitiated(AdPlacement) {}
    void SendAttributionEventRewardADRequest(AdPlacement) {}
    void SendAttributionEventRewardADCompleted(AdPlacement) {}
    void SendAttributionEventInterstitalADReqeust(AdPlacement) {}
    void SendAttributionEventInterstitalADCompleted(AdPlacement) {}
    void SendAttributionEventInterstitalADExit(AdPlacement) {}

protected:
    // Protected, since it belongs to the singleton's start and not to callers. Running it again
    // would replace the restored fields with the stored values.
    void Awake() override;
};

}  // namespace hm
