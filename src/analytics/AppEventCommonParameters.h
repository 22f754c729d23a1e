#pragma once

#include <span>
#include <string>

#include "analytics/AnalyticsSink.h"
#include "analytics/AppEventEnums.h"
#include "frame/BoosterType.h"
#include "frame/RewardItemData.h"
#include "frame/SceneType.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

/// A member's name is the key that it is reported under.
namespace AppEventCommonParam {

// clang-format off
/// Facts about the player, the session and the device.
enum class ParamType {
    TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLATFORM, PLAYER_UID, PLAYER_LOGGED_IN_AS, PLAYER_LIFE_REMAINS,
    PLAYER_ITEM_REMAINS_MAGICHAMMER, PLAYER_ITEM_REMAINS_CANDYCRANE, PLAYER_ITEM_REMAINS_CANDYBOMB,
    PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_AVERAGE_PRICE_PER_PURCHASE,
    PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_LAST_LOGIN,
    PLAYER_DATE_OF_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE,
    PLAYER_NUMBER_OF_GAME_FRIENDS, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, SESSION_TIME_IN_SECONDS,
    SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL, SESSION_SPENT_COIN, SESSION_SPENT_INGAME_ITEMS,
    BUFFS_APPLIED, ORIENTATION, NEEDED_COINS_FOR_WHAT, WHERE, OS_VERSION, DEVICE_MODEL, SCREEN_RESOLUTION,
    PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END, VERSION_MOBILE_CLIENT,
    AVERAGE_STARS_EARNED, PREVIOUSLY_CLEARED_COUNT, PREVIOUSLY_FAIL_COUNT, IS_ORGANIC_PRESUMABLY, AD_NETWORK,
    AD_CAMPAIGN_NAME, PLAYER_COIN_BALANCE_BEFORE_EVENT, PLAYER_WATER_REMAINS_BEFORE_EVENT,
    PLAYER_STARCANDY_REMAINS_BEFORE_EVNET, PLAYER_RESOURCE_REMAINS_WATER, PLAYER_RESOURCE_REMAINS_STARCANDY,
    DYNAMIC_BALANCING, NUMBER_OF_ITEMS_USED, SESSION_TIME_IN_MINUTES, DEVICE_ID, Max
};

/// Facts about one level.
enum class ParamTypeIncGID {
    STAGE_NUMBER, LEVEL_NUMBER, STAGE_NUMBER_LAST_PLAYED, LEVEL_NUMBER_LAST_PLAYED, LEVEL_GAME_MODE,
    LEVEL_PLAY_TYPE, IS_FIRST_CLEAR, IS_THIS_LEVEL_EVER_CLEARED, Max
};
// clang-format on

}  // namespace AppEventCommonParam

/// The parameters that many events share, each read at the moment of the call.
namespace AppEventCommonParameters {

using AppEventCommonParam::ParamType;
using AppEventCommonParam::ParamTypeIncGID;

inline PerLaunch<std::string> adNetworkName;
inline PerLaunch<std::string> adCampaignName;

/// Members that this game has no value for write nothing.
void SetParam(EventParameters& dicParam, ParamType paramType);
void SetParamIncGID(EventParameters& dicParam, ParamTypeIncGID paramType, int gid);
void SetCommonParamList(EventParameters& dicParam, std::span<const ParamType> paramList,
                        std::span<const ParamTypeIncGID> paramGidList, int gid);

/// -1 while no install time is stored.
int GetDurationAfterAccountCreated();
/// Calendar days up to today, never negative: the first by universal time, the second by local time.
int GetDurationDays(int oldUnixTimeStamp);
int GetDurationLocalDays(DateTime oldDateTime);
/// Whether the local time lies on a day before today.
bool IsDifferentDay(DateTime oldDateTime);

std::string GetPlatformName();
std::string GetCoinCategroyString(CoinCategory category);
std::string GetWhereSceneType(SceneType sceneType);
std::string GetBoosterName(BoosterType boosterType);
std::string GetServerItemIndexName(ServerItemIndex itemIndex);
std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex);
std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin);
std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int buffTime = 0);
std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount);
std::string GetYesOrNo(bool value);

}  // namespace AppEventCommonParameters
}  // namespace hm
