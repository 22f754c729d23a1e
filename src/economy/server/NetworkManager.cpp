/*
 * Carries commands to the game server and matches the answers to them. A command is packed, turned
 * into a POST and kept in `waiting_` under its number until the request ends; then it unpacks the
 * answer and completes. Being offline, a failed request or a timeout leads to `StopNetwork()`,
 * which empties the whole map.
 */
#include "economy/server/NetworkManager.h"

#include "economy/server/WebCommand.h"
#include "economy/store/IRVManager.h"
#include "frame/helpers/TextHelpers.h"
#include "frame/settings/KovalGameSettings.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"

namespace hm {

NetworkManager::NetworkManager() : MapToolURL(KovalGameSettings::GameServerURL()) { strURLLists.fill(MapToolURL); }
NetworkManager::~NetworkManager() = default;

void NetworkManager::Awake() {
    MonoSingleton::Awake();
    // `URL` is empty until this line, and a command copies it when it is made, so no command
    // should be made earlier.
    URL = strURLLists[std::size_t(ConnectURL)];
}

void NetworkManager::StartNetwork(std::unique_ptr<WebCommandBase> cmd) {
    IsConnecting = true;
    PushWebCommand(std::move(cmd));
}

void NetworkManager::PushWebCommand(std::unique_ptr<WebCommandBase> cmd) {
    if (IRVManager::CurrentNetStatus() == NetStatus::Offline) return StopNetwork("Offline");
    cmd->Pack();
    POST(std::move(cmd));
}

void NetworkManager::POST(std::unique_ptr<WebCommandBase> cmd) {
    HttpRequest request{.method = "POST", .url = cmd->URL};
    request.body =
        cmd->requestBodyJson ? cmd->RequestString : Http::FormEncode(Utils::JsonToWWWForm(cmd->RequestString));
    request.headers = {
        {"Content-Type", cmd->requestBodyJson ? "application/json" : "application/x-www-form-urlencoded"},
        {"Content-Length", std::to_string(request.body.size())}};
    const int key = cmd->CommandKey;
    // The number is read before the move empties `cmd`, and the command is stored before sending,
    // so its answer can find it.
    waiting_[key] = std::move(cmd);
    Http::Send(std::move(request),
               {this, [this, key](const HttpResponse& response) { OnRequestEnded(response, key); }});
}

void NetworkManager::OnRequestEnded(const HttpResponse& response, int commandKey) {
    // Taking the command out first keeps it alive through `Complete()`, even if its callback
    // clears the map. An empty entry means that an earlier failure dropped the command, so its
    // late answer is ignored.
    const auto entry = waiting_.extract(commandKey);
    if (entry.empty()) return;
    if (response.outcome == HttpOutcome::Failed)
        return StopNetwork(response.error.empty() ? "NetError" : response.error);
    if (response.outcome != HttpOutcome::Finished) return StopNetwork("Timeout");

    WebCommandBase& cmd = *entry.mapped();
    cmd.IsRetComressed ? cmd.SetResponseByteData(response.body) : cmd.SetResponseStringData(response.body);
    cmd.Complete();
}

void NetworkManager::StopNetwork(std::string_view errMsg) {
    Log::Info("Game server: {}", errMsg);
    IsConnecting = false;
    waiting_.clear();
}

}  // namespace hm
