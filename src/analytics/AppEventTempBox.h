#pragma once

#include <span>
#include <vector>

#include "analytics/AppEventEnums.h"
#include "frame/BoosterType.h"
#include "platform/scene/DateTime.h"

namespace hm {

/// What events report but no single caller knows. The game writes here as things happen; the builders read.
struct AppEventTempBox {
    /// Resets the first group of fields.
    void InitGamePlay();
    void SetTotalCollectCount(std::span<const int> countOfEachTargetCount);

    // The level being played.
    DateTime dateTimeGameStart = DateTime::Now();
    std::vector<BoosterType> listUsedBoosterOrder;
    BoosterType itemTypeUsedRightBefore = BoosterType::NONE;
    int NumOfItemsAlreadyUsedInLevel = 0;
    int UsedMoveCount = 0;
    int GameUnMatchedMoveBlockCount = 0;
    int howManyMakeBlock2x2 = 0, howManyMakeBlock3x3 = 0, howManyMakeBlock4x1 = 0, howManyMakeBlock5x1 = 0;
    int gameContinueCount = 0;
    int totalCollectCount = 0;
    int GetTokenCountInLevel = 0;
    bool CompleteToGetToken = false;

    // The latest level that said anything about them.
    int didAreaTutorialPlay = 0;       ///< 1 followed, -1 not followed, 0 no tutorial.
    int didClearLastPlayedLevel = -1;  ///< 1 cleared, 0 not cleared, -1 none played.
    int didPlayerQuit = 0;             ///< -1 left, 1 retried, 0 lost.
    bool isPurchaseInGameOver = false;
    bool isThisLevelClearedBefore = false;
    bool IsUsedRetryChance = false;
    StageClearPopupClosedAction stageClearedPopupClosedAction = StageClearPopupClosedAction::None;
    int prevGameBestScore = 0, prevGameClearCount = 0, prevGameFailCount = 0, prevGamePlayCount = 0, prevGameStar = 0;
    int prevBonusGameBestScore = 0, prevBonusGameClearedCount = 0, prevBonusGameFailCount = 0;
    int prevBonusGamePlayCount = 0, prevBonusGameStar = 0;
    int levelRankWithFriends = 0;

    // This launch.
    DateTime dateTimeLoadGame = DateTime::Now();
    DateTime dateTimeSpendStart = DateTime::Now();
    DateTime PurchaseFunnelStepElapsedTime = DateTime::Now();
    int sessionGamePlayCount = 0, sessionGameClearCount = 0, sessionGameFailCount = 0;
    int TotalSpentCoin = 0;
    int TotalSpendInGameItemsCount = 0;
    bool firstSessionFailCheck = true;
    SessionStartedAs remotePushAs = SessionStartedAs::Relaunched;
    int lastRewardCount = 0, lastRewardItemIndex = 0;

    // How the player came to a window.
    AdAccessedBy adAccessedBy = AdAccessedBy::Etc;
    CoinCategory coinCategory = CoinCategory::Null;
    CoinPurchasedProductType coinProductType = CoinPurchasedProductType::Regular_Coin_Pack;
    LifeAccessedBy askLifeAccessedBy = LifeAccessedBy::Etc;
    LifeAccessedBy sendLifeAccessedBy = LifeAccessedBy::Etc;
    MetaGameAccessedBy metaGameAccessedBy = MetaGameAccessedBy::Lobby_Icon;
    GetPermissionAccessedBy permissionAccessedBy = GetPermissionAccessedBy::ETC;
    FacebookLoginFromWhere fbLoginWhere = FacebookLoginFromWhere::ETC;
    bool AutoDailyRewardPopup = false, AutoStepSpinPopup = false;
    bool forceUpdate = false, isOpenedUpdatePopup = false;
    int inviteActionType = 0;

    // The account.
    int loggedInType = 0;
    int isExistFacebookAcount = 0, isExistPlayerAccount = 0;
    int isUseDeviceIDForADID = 0;
    bool isRewaredFacebookLoginReward = false;
    bool permissionPublishActions = false, permissionUserFriends = false;

    // Restored from the preferences when the manager starts.
    int countFailStreak = 0;
    bool IsFirstLevelFail = false, IsFirstLifeZero = false;
    bool TokenCountSwitch = false;
    int FirstGetTokenTime = 0, LevelCountForTokenTime = 0;
    int DungeonOpenCount = 0, DungeonLevelPlayCount = 0, DungeonLevelFailCount = 0;
    int MidRewardCountInDungeon = 0, MidRewardCountInEvent = 0, MidRewardFailedCount = 0;
};

}  // namespace hm
