/*
 * Defines how packets turn into JSON and back. A request's `Write()` starts from the base fields
 * that identify the device and then adds its own; an answer's `Read()` takes the base fields first
 * and then its own block. Optional blocks stay empty when the server leaves them out or sends
 * null, so callers can tell a missing record from one full of zeros.
 */
#include "economy/server/Packets.h"

#include <nlohmann/json.hpp>

#include "economy/profile/PlayerDataManager.h"
#include "platform/data/Json.h"

namespace hm {
namespace {

using Json::ReadField;

// Null when the member is absent or null.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

PackageDataUserCSRewardData ReadNotice(const nlohmann::json& json) {
    PackageDataUserCSRewardData notice;
    ReadField(json, "nid", notice.nid);
    ReadField(json, "uid", notice.uid);
    ReadField(json, "message", notice.message);
    ReadField(json, "item_idx", notice.item_idx);
    ReadField(json, "item_count", notice.item_count);
    ReadField(json, "is_read", notice.is_read);
    return notice;
}

}  // namespace

std::string_view NetCommonData::GetStoreMarket(StoreMarket storeMarket) {
    switch (storeMarket) {
        case StoreMarket::AppStore: return "ios";
        case StoreMarket::AmazonStore: return "amazon";
        case StoreMarket::OneStore: return "onestore";
        case StoreMarket::Canvas: return "f";
        // Markets without a case of their own are reported as "android".
        default: return "android";
    }
}

ReqPacketBase::ReqPacketBase()
    : device(NetCommonData::GetStoreMarket()),
      device_id(PlayerDataManager::GetDeviceID()),
      userversion(std::to_string(GlobalSetting::ConfigData->AppVersionNumber)) {}

void ReqPacketBase::Write(nlohmann::json& json) const {
    // This replaces the whole object, so overriding methods must call it before they add their
    // fields; anything written earlier would be lost.
    json = {{"device", device}, {"device_id", device_id}, {"userversion", userversion}};
}

void ReqPacketLevelClearRateLog::Write(nlohmann::json& json) const {
    ReqPacketBase::Write(json);
    json["gid"] = gid;
    json["used_move"] = used_move;
}

void ReqPackageUserCSRewarded::Write(nlohmann::json& json) const {
    ReqPacketBase::Write(json);
    json["nid"] = nid;
}

void ReqPacketSaveUserData::Write(nlohmann::json& json) const {
    ReqPacketBase::Write(json);
    json["user_data"] = user_data;
}

void ResPacketBase::Read(const nlohmann::json& json) {
    ReadField(json, "crypt_fail", crypt_fail);
    ReadField(json, "network_result", network_result);
    ReadField(json, "order", order);
}

void ResPacketLoadUserData::Read(const nlohmann::json& json) {
    ResPacketBase::Read(json);
    // The conversion goes through `from_json()` for the record. A throw there makes `ReadAnswer()`
    // reject the whole answer.
    if (const auto* record = Member(json, "f_USER_DATA")) f_USER_DATA = record->get<FacebookUserData>();
}

void ResPacketUserCSReward::Read(const nlohmann::json& json) {
    ResPacketBase::Read(json);
    const auto* block = Member(json, "m_USER_NOTICE");
    // Without the block `m_USER_NOTICE` stays empty, which `IsError()` counts as an error.
    if (!block) return;
    // The block must exist before its fields are read into it; those that the answer lacks keep
    // their defaults, and a missing list leaves no notices.
    m_USER_NOTICE.emplace();
    ReadField(*block, "error", m_USER_NOTICE->error);
    ReadField(*block, "result", m_USER_NOTICE->result);
    if (const auto* notices = Member(*block, "user_notice")) {
        for (const auto& notice : *notices) m_USER_NOTICE->user_notice.push_back(ReadNotice(notice));
    }
}

}  // namespace hm
