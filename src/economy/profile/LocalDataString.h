/*
 * Turns enum members into preference keys, so that a key is spelled in one place only.
 */
#pragma once

#include <string>

#include "platform/scene/EnumNames.h"

namespace hm {

// The stored key comes from the member's name, not its number. Reordering members keeps saved
// values reachable, but renaming one leaves its old value behind under the old key.
enum class StringIndex {
    OCCTokenCount,
    OCCEnterDungeon,
    OCCLastDungeonOpenTime,
    OCCID,
    OCCDidAnyBoosterUse,
    OCCDidUseRetryChance,
    OCCIsClearOneCoinChallenge,
    OCCIsOpeningDungeon,
    OCCCurrentLevel,
    OCCDungeonOpenCount,
    OCCFirstGetTokenTime,
    OCCTokenCountSwitch,
    OCCLevelCountForTokenTime,
    OCCDungeonLevelFailCount,
    OCCDungeonLevelPlayCount,
    OCCClearCountPerDungeonLevel,
    OCCFailCountPerDungeonLevel,
    OCCMidRewardCountInDungeon,
    OCCMidRewardCountInEvent,
    OCCMidRewardFailedCount,
    AbnormalTermination,
    IsDecreasingLife,
    IsResetOneCoinChallenge,
    LastPlayedGid,
    LastQuestResetTime,
    HowManyTimesInAWeekResetQuest,
    LastResetQuestCountTime,
};

namespace LocalDataString {

using StringIndex = hm::StringIndex;

/// The preference key: the member's name, with the one-coin challenge's prefix set off ("OCC_TokenCount").
inline std::string GetString(StringIndex index) {
    std::string key(EnumName(index));
    // The underscore goes in after the three prefix letters, so OCCID becomes "OCC_ID", while
    // LastPlayedGid has no prefix and stays as it is.
    return key.starts_with("OCC") ? key.insert(3, "_") : key;
}

}  // namespace LocalDataString
}  // namespace hm
