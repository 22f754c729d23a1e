/*
 * Names the kinds of popup, the ways to answer one and the layouts it can take. PopupList maps a
 * PopupType to its template, and PopupManager compares the same values to tell which popup is on
 * top.
 */
#pragma once

namespace hm {

/// The kinds of window. A kind opens only when a template is listed for it.
// clang-format off
enum class PopupType {
    // Stands for no popup: PopupManager reports it while the stack is empty. At -1 it lets the
    // real kinds start at 0.
    PopupNone = -1,
    // Values follow from the order: PopupCommonYesNo is 0, PopupCommonInfo 1, PopupCommonAlarm 2.
    // A kind inserted in the middle renumbers all that come after it.
    PopupCommonYesNo, PopupCommonInfo, PopupCommonAlarm, PopupGameStart, PopupInviteFriends, PopupGameMessageStart,
    PopupInAppPurchaseFailed, PopupGameOver, PopupGameQuit, PopupTutorial, PopupShopLife, PopupShopCoin,
    PopupInGameItemStore, PopupFriendPermission, PopupUpdate, PopupUpdateForce, PopupConnectionLost, PopupComingSoon,
    PopupAppQuit, PopupRequest, PopupEventDailyReward, PopupSetting, PopupDebugRevisionLog, PopupBonusLevel,
    PopupEventSpecificLevelBonus, PopupRating, PopupRecvGetHelp, PopupGetHelpFail, PopupBonusLevelClear,
    PopupOneCoinChallengeEntrance, PopupOneCoinChallengeStart, PopupOneCoinChallengeFail, PopupOneCoinChallengeExit,
    PopupInductFacebookLogin, PopupStarterPack, PopupTutorialBlockerMessage, PopupCohortSale, PopupAskFBLoginByGetHelp,
    PopupStoryTellingMessage, PopupRatingReward, PopupEventDailySpinReward, PopupRewardItems, PopupGameOverCollectInfo,
    PopupInviteAddressBookFriends, PopupVideoLife, PopupTarnwickCrossPromotion, PopupConnectionLostRetry,
    PopupVideoCoin, PopupMaintenance, PopupBonusLevelStart, PopupGetWaterByTime, PopupVideoPackage, PopupLuckyLetter,
    PopupTreeList, PopupOneCoinChallengeReward, PopupOneCoinChallengeCaution, PopupFortuneCookie, PopupVideoOneCoin,
    PopupVideoHelp, PopupGacha, PopupEventStepSpinReward, PopupDailyBonusLevelReward, PopupDailyBonusLevelStart,
    PopupDailyBonusLevelSeeYouAgain, PopupUpdateNews, PopupShopLife2, PopupBoosterPack, PopupBuyBack,
    PopupDailyBonusLevelGameMessageStart, PopupCSReward, PopupSecretSale, PopupBoosterPack2, PopupCoinShop2,
    // PopupCoinDoubleShop takes the place of PopupShopCoin when the player has
    // EnabledDoubleShopCoin set.
    PopupCoinDoubleShop, PopupLeagueRanking, PopupAppQuitCrossPromotion, PopupLeagueStart, PopupLeagueInfo,
    PopupRewardLeague, PopupLeagueTutorial, PopupQuestList, PopupQuestReward, PopupQuestTip, PopupCoinSpinTutorial,
    PopupCoinSaleShop, PopupCoinSale, PopupQuestReset, PopupLiteTutorial, PopupLiteDailyBonusReward,
    PopupBoosterPackCandyPack, PopupBoosterPackHammer, PopupBoosterPackHBomb, PopupBoosterPackVBomb,
    PopupBoosterPackCandyPack2, PopupPeriodEventChristmasPack, PopupBonusLevelClearReward, PopupGameClearNew,
    // Of the spin events, OpenSeasonalPack answers for Christmas and Valentine; Black Friday falls
    // through to the coin shop.
    PopupPiggyBank, PopupSeansonSpinEventBlackFriday, PopupSeansonSpinEventChristmas, PopupBoosterChristmasPack1,
    PopupBoosterChristmasPack2, PopupBoosterValentinePack1, PopupBoosterValentinePack2, PopupPeriodEventValentinePack,
    PopupSeansonSpinEventValentine, PopupNoAdsPack, PopupBlockFestivalVote, PopupBoosterPackCoin9, PopupBoosterShop,
    PopupGameOverAdView,
    // One past the last kind, and so the number of kinds without PopupNone.
    Max
};
// clang-format on

enum class PopupEventType { OK, Yes, No, Close };

// Values 1 to 8 combine three yes or no choices: 1, plus 4 for Login, 2 for FreeLife and 1 for
// FullLife. Login_FreeLife_NotFullLife is 1 + 4 + 2 = 7. New entries in between would break this
// pattern.
enum class LayoutType {
    None,
    Logout_NoFreeLife_NotFullLife,
    Logout_NoFreeLife_FullLife,
    Logout_FreeLife_NotFullLife,
    Logout_FreeLife_FullLife,
    Login_NoFreeLife_NotFullLife,
    Login_NoFreeLife_FullLife,
    Login_FreeLife_NotFullLife,
    Login_FreeLife_FullLife,
    Max
};

}  // namespace hm
