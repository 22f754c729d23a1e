#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hm {

/// The cloud save record.
struct FacebookUserData {
    int gid = 0;
    int coin = 0;
    int all_clear_level = 0;
    int first_play = 0;
    int pay_count = 0;
    int pay_total = 0;  ///< US cents.
    int pay_double_shop = 0;
    int step_package_index = 0;
    int count_fail_streak = 0;
    std::array<int, 10> booster{};  ///< Travels as "booster_1" to "booster_10"; the last four are spare.
    int last_login_datetime = 0;
    int last_daily_bonus = 0;
    std::optional<std::string> etc_1;  ///< A JSON object of further flags.

    static FacebookUserData FromProfile();

    /// Applies a record with a level to the profile, in memory only.
    void LoadData() const;
};

void to_json(nlohmann::json& json, const FacebookUserData& record);
void from_json(const nlohmann::json& json, FacebookUserData& record);

}  // namespace hm
