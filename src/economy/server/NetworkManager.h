#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frame/MonoSingleton.h"

namespace hm {

class WebCommandBase;
struct HttpResponse;

/// Posts commands to the game server. One failure drops every command that is waiting, without a callback.
class NetworkManager final : public MonoSingleton<NetworkManager> {
public:
    enum class URLList { Dev, Release };

    NetworkManager();
    ~NetworkManager() override;

    std::array<std::string, 2> strURLLists;
    URLList ConnectURL = URLList::Dev;
    std::string URL;
    std::string MapToolURL;
    std::string PacketKey;
    bool EncryptOn = false;
    bool IsCustomizeTimeOut = false;
    float CustomizeTimeOut = 30;
    bool IsConnecting = false;
    bool syncToServer = false;  ///< The profile has changed, so a cloud save is wanted.

    void StartNetwork(std::unique_ptr<WebCommandBase> cmd);
    void PushWebCommand(std::unique_ptr<WebCommandBase> cmd);
    void StopNetwork(std::string_view errMsg);
    std::string GetPacketKey() const { return EncryptOn ? PacketKey : ""; }
    void SyncUserDataToServer() { syncToServer = true; }

protected:
    void Awake() override;

private:
    void POST(std::unique_ptr<WebCommandBase> cmd);
    void OnRequestEnded(const HttpResponse& response, int commandKey);

    std::map<int, std::unique_ptr<WebCommandBase>> waiting_;  // by command number
};

}  // namespace hm
