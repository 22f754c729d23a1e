#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

inline constexpr int kTutorialCount = 8;

/// The option table as it travels; the field names are its JSON keys, and a missing key reads as 0.
struct PacketDataOption {
    int MAX_LEVEL = 0;
    int AD_INT_COUNT_AMAZON = 0;
    int AD_INT_COUNT_ANDROID = 0;
    int AD_INT_COUNT_IOS = 0;
    int AD_INT_TIME_AMAZON = 0;
    int AD_INT_TIME_ANDROID = 0;
    int AD_INT_TIME_IOS = 0;
    int CP_ENABLE = 0;
    int TUTORIAL_LV_1 = 0;
    int TUTORIAL_LV_2 = 0;
    int TUTORIAL_LV_3 = 0;
    int TUTORIAL_LV_4 = 0;
    int TUTORIAL_LV_5 = 0;
    int TUTORIAL_LV_6 = 0;
    int TUTORIAL_LV_7 = 0;
    int TUTORIAL_LV_8 = 0;

    /// Nothing when the text is not such a record.
    static std::optional<PacketDataOption> Read(std::string_view json);
};

/// The version numbers of the level list and the option table.
struct PacketDataTableVersion {
    int map = 0;
    int option = 0;

    /// Nothing when the text is not such a record.
    static std::optional<PacketDataTableVersion> Read(std::string_view json);
    std::string ToJson() const;
    bool operator==(const PacketDataTableVersion&) const = default;
};

/// One row of the in-game item shop.
struct PacketDataSpecItemData {
    int iid = 0;
    int normal_cnt = 0;
    int normal_price = 0;
    int sale_rate = 0;
    int mark = 0;
};

/// One row of a coin shop.
struct PacketDataSpecCoin {
    int coin = 0;
    int lid = 0;
    int mark = 0;
    float price = 0;
    float rate = 0;
    int view = 0;
    int secret_sale_add = 0;
    int coin_shop_add = 0;
};

}  // namespace hm
