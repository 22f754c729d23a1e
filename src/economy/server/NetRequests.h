#pragma once

#include "economy/server/Packets.h"
#include "platform/scene/Callback.h"

// The game server's commands. Each callback gets null for an answer that could not be read.
namespace hm {

struct NetRequestBase {};

struct NetRequestLoadUserData : NetRequestBase {
    static constexpr const char* subUrl = "canvas/load";
    static void Request(Callback<const ResPacketLoadUserData*> callback);
};

struct NetRequestSaveUserData : NetRequestBase {
    static constexpr const char* subUrl = "canvas/save";
    static void Request(Callback<const ResPacketBase*> callback);
};

struct NetRequestUserCSReward : NetRequestBase {
    static constexpr const char* subUrl = "get_user_notice";
    static void Request(Callback<const ResPacketUserCSReward*> callback);
    static void RequestRewarded(int nid);
};

}  // namespace hm
