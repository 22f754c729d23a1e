/*
 * Converts between the player's profile and the flat record of the cloud save, and between that
 * record and JSON. FromProfile takes a snapshot of PlayerDataManager and LoadData puts a record
 * back into it. Both JSON directions walk the same field list, so their keys cannot drift apart.
 */
#include "economy/server/FacebookUserData.h"

#include <climits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "platform/data/Json.h"

namespace hm {
namespace {

constexpr double kCentsPerDollar = 100;

// Record is const when writing and mutable when reading, so one list serves both. A new number
// field has to be added here to be saved and loaded.
template <class Record, class Visit>
void ForEachNumber(Record& record, const Visit& visit) {
    visit("gid", record.gid);
    visit("coin", record.coin);
    visit("all_clear_level", record.all_clear_level);
    visit("first_play", record.first_play);
    visit("pay_count", record.pay_count);
    visit("pay_total", record.pay_total);
    visit("pay_double_shop", record.pay_double_shop);
    visit("step_package_index", record.step_package_index);
    visit("count_fail_streak", record.count_fail_streak);
    for (std::size_t i = 0; i < record.booster.size(); ++i)
        visit(fmt::format("booster_{}", i + 1).c_str(), record.booster[i]);
    visit("last_login_datetime", record.last_login_datetime);
    visit("last_daily_bonus", record.last_daily_bonus);
}

}  // namespace

FacebookUserData FacebookUserData::FromProfile() {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    // Members not named here, such as first_play and last_login_datetime, keep the record's own
    // defaults.
    FacebookUserData record{
        .gid = player.CurrentLevelNo,
        .coin = player.Coin,
        .all_clear_level = player.AllLevelCleared,
        .pay_count = player.PayCount,
        .pay_total = int(std::lround(std::clamp<double>(player.PayTotalDollar * kCentsPerDollar, INT_MIN, INT_MAX))),
        .pay_double_shop = player.EnabledDoubleShopCoin,
        .step_package_index = player.StepPackageIndex,
        .count_fail_streak = player.lastLevelStreakFailCount,
        .last_daily_bonus = Utils::ConvertToTimestamp(player.lastRecvDailyBonusDateTime),
    };
    // The record's array must have at least as many places as there are booster kinds.
    std::ranges::copy(player.BoosterCount, record.booster.begin());
    if (!player.dicSyncToServerEtc.empty()) record.etc_1 = Json::Write(nlohmann::json(player.dicSyncToServerEtc));
    return record;
}

void FacebookUserData::LoadData() const {
    // Level numbers start at 1, so a record without a positive level is ignored as a whole and the
    // profile stays untouched.
    if (gid <= 0) return;
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Sets the fields in memory only; neither a preference write nor a sync follows here.
    player.CurrentLevelNo = gid;
    player.Coin = coin;
    player.AllLevelCleared = all_clear_level == 1;
    player.IsFirstPlayer = first_play == 1;
    player.PayCount = pay_count;
    // Turns whole cents back into dollars: 499 becomes 4.99.
    player.PayTotalDollar = float(pay_total / kCentsPerDollar);
    player.EnabledDoubleShopCoin = pay_double_shop == 1;
    player.StepPackageIndex = step_package_index;
    player.lastLevelStreakFailCount = count_fail_streak;
    std::copy_n(booster.begin(), player.BoosterCount.size(), player.BoosterCount.begin());
    player.lastLoginDateTime = Utils::UnixTimeStampToDateTime(last_login_datetime);
    // Zero stands for no recorded spin and is read as yesterday, not as 1970.
    player.lastRecvDailyBonusDateTime =
        last_daily_bonus == 0 ? DateTime::Now().AddDays(-1) : Utils::UnixTimeStampToDateTime(last_daily_bonus);
    // If no flags can be read from the record, the player's present ones stay.
    if (auto flags = Json::ReadRecord<std::map<std::string, int>>(etc_1.value_or(""))) {
        player.dicSyncToServerEtc = std::move(*flags);
    }
}

void to_json(nlohmann::json& json, const FacebookUserData& record) {
    ForEachNumber(record, [&json](const char* key, int value) { json[key] = value; });
    // Text that is not set is written as null, which from_json skips.
    json["etc_1"] = record.etc_1 ? nlohmann::json(*record.etc_1) : nlohmann::json();
}

void from_json(const nlohmann::json& json, FacebookUserData& record) {
    ForEachNumber(record, [&json](const char* key, int& field) { Json::ReadField(json, key, field); });
    if (json.contains("etc_1") && !json["etc_1"].is_null()) record.etc_1 = json["etc_1"].get<std::string>();
}

}  // namespace hm
