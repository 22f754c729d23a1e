#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/server/FacebookUserData.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/tables/PacketDataBase.h"

// What travels to and from the game server. Each member's name is its JSON key.
namespace hm {

struct NetCommonData {
    static inline PerLaunch<std::string> CurrentGameToken;

    static std::string_view GetStoreMarket(StoreMarket storeMarket = *GlobalSetting::storeMarket);
};

struct PacketBase {
    virtual ~PacketBase() = default;
};

/// Every request says who asks.
struct ReqPacketBase : PacketBase {
    std::string device, device_id, userversion;

    ReqPacketBase();
    virtual void Write(nlohmann::json& json) const;
};

struct ReqPacketLevelClearRateLog final : ReqPacketBase {
    int gid = 0;
    int used_move = 0;

    void Write(nlohmann::json& json) const override;
};

struct ReqPackageUserCSRewarded final : ReqPacketBase {
    std::string nid;

    void Write(nlohmann::json& json) const override;
};

struct ReqPacketSaveUserData final : ReqPacketBase {
    FacebookUserData user_data = FacebookUserData::FromProfile();

    void Write(nlohmann::json& json) const override;
};

struct ResPacketBase : PacketBase {
    int crypt_fail = 0;
    int network_result = 0;
    int order = 0;
    std::string originalJson;

    /// Members that the object lacks keep their values; one of the wrong type throws.
    virtual void Read(const nlohmann::json& json);
};

/// An answer that can report an error.
struct IPacketBaseError {
    virtual ~IPacketBaseError() = default;
    virtual bool IsError() const = 0;
};

struct ResPacketLoadUserData final : ResPacketBase {
    std::optional<FacebookUserData> f_USER_DATA;

    void Read(const nlohmann::json& json) override;
};

/// A notice from customer support, with the reward that it carries.
struct PackageDataUserCSRewardData {
    int nid = 0;
    int uid = 0;
    std::string message;
    int item_idx = 0;
    int item_count = 0;
    int is_read = 0;
};

struct PackageDataUserCSReward : PacketDataBase {
    std::vector<PackageDataUserCSRewardData> user_notice;
};

struct PacketDataLanguageData {
    std::string lang_key;
    std::string lang_value;
};

struct PacketDataLanguage : PacketDataBase {
    std::vector<PacketDataLanguageData> mobile_lang;
};

struct ResPacketUserCSReward final : ResPacketBase, IPacketBaseError {
    std::optional<PackageDataUserCSReward> m_USER_NOTICE;

    void Read(const nlohmann::json& json) override;
    bool IsError() const override { return !m_USER_NOTICE || m_USER_NOTICE->IsError(); }
};

}  // namespace hm
