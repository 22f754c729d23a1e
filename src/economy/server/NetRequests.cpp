/*
 * Turns the load, save and notice requests into commands and hands them to `NetworkManager`, which
 * packs and posts them. The save travels as a JSON body, the others as form fields. Each request
 * has its own answer type, which decides how the reply is read before it reaches the callback.
 */
#include "economy/server/NetRequests.h"

#include "analytics/AppEventManager.h"
#include "economy/server/NetRequestLevelClearRateLog.h"
#include "economy/server/WebCommand.h"

namespace hm {
namespace {

void Send(std::unique_ptr<WebCommandBase> command) { NetworkManager::Instance().StartNetwork(std::move(command)); }

}  // namespace

void NetRequestLoadUserData::Request(Callback<const ResPacketLoadUserData*> callback) {
    Send(WebCommand<ResPacketLoadUserData>::MakeForm(subUrl, std::make_unique<ReqPacketBase>(), std::move(callback)));
}

void NetRequestSaveUserData::Request(Callback<const ResPacketBase*> callback) {
    // The packet copies the profile while it is being constructed, so the save holds the values of
    // this moment; later changes need another request.
    Send(
        WebCommand<ResPacketBase>::MakeCommand(subUrl, std::make_unique<ReqPacketSaveUserData>(), std::move(callback)));
}

void NetRequestUserCSReward::Request(Callback<const ResPacketUserCSReward*> callback) {
    Send(WebCommand<ResPacketUserCSReward>::MakeForm(subUrl, std::make_unique<ReqPacketBase>(), std::move(callback)));
}

void NetRequestUserCSReward::RequestRewarded(int nid) {
    auto packet = std::make_unique<ReqPackageUserCSRewarded>();
    packet->nid = std::to_string(nid);
    Send(WebCommand<ResPacketBase>::MakeForm("read_user_notice", std::move(packet), {}));
}

ReqPacketLevelClearRateLog NetRequestLevelClearRateLog::RequestLevelStart(int gid) {
    ReqPacketLevelClearRateLog packet;
    packet.gid = gid;
    packet.used_move = AppEventManager::m_TempBox->UsedMoveCount;
    return packet;
}

}  // namespace hm
