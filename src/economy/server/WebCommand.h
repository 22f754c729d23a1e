#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "economy/server/NetworkManager.h"
#include "economy/server/Packets.h"

namespace hm {

/// One command to the game server: its request on the way out, its answer on the way back. It is used once.
class WebCommandBase {
public:
    static constexpr float DefaultTimeout = 10;

    virtual ~WebCommandBase() = default;

    std::string URL;
    int CommandKey = -1;  ///< Commands are numbered from 1 as they are made.
    std::string AES128Key;
    bool requestBodyJson = false;  ///< Otherwise the request travels as form fields.
    bool IsRetComressed = false;   ///< The answer comes gzip-compressed.
    const ReqPacketBase* reqBase = nullptr;
    std::string RequestString;
    std::string ResponseByteData;
    std::string ResponseStringData;

    // For callers to mark a command with; the sender reads none of them.
    float TimeOut = DefaultTimeout;
    bool IsRetry = false;
    bool IgnoreNetworkOrder = false, IgnoreNetworkOfflineCheck = false;
    bool IsGameStartPacket = false, IsGameEndPacket = false, IsGameUseItemPacket = false;
    std::map<std::string, std::string> dicFormTable;

    virtual void Pack() {}
    virtual void UnPack(bool /*compressed*/) {}
    virtual void Complete() {}

    void MakeKey() { CommandKey = ++*GenKey; }
    void SetResponseStringData(std::string data);
    void SetResponseByteData(std::string bytes);

    /// The UTF-8 text as UTF-16 code units, low byte first.
    static std::string GetBytes(std::string_view str);

protected:
    void WriteRequest(const ReqPacketBase& request);
    /// False when the answer is empty, too large or not such a packet.
    bool ReadAnswer(bool compressed, ResPacketBase& packet);
    static bool IsSilentError(const ResPacketBase* packet);

private:
    // Commands are made on the main thread only, so the counter needs no lock.
    static inline PerLaunch<int> GenKey;
};

template <class RES_PACKET>
class WebCommand final : public WebCommandBase {
public:
    /// Gets null for an answer that could not be read, and no call for an error answer or a failed request.
    using NetReqCompleteHandler = Callback<const RES_PACKET*>;
    using Request = std::unique_ptr<ReqPacketBase>;

    NetReqCompleteHandler OnComplete;
    Request req;
    std::optional<RES_PACKET> res;
    std::string SubUrl;

    static auto MakeForm(const std::string& subUrl, Request req, NetReqCompleteHandler callback,
                         bool testMapTool = false, bool tryRetry = false, bool ignoreNetworkOrder = false) {
        const NetworkManager& network = NetworkManager::Instance();
        auto command = std::make_unique<WebCommand>();
        command->SubUrl = subUrl;
        command->OnComplete = std::move(callback);
        command->req = std::move(req);
        command->IsRetry = tryRetry;
        command->IgnoreNetworkOrder = ignoreNetworkOrder;
        command->MakeParam((testMapTool ? network.MapToolURL : network.URL) + subUrl).AES128(network.GetPacketKey());
        return command;
    }

    static auto MakeCommand(const std::string& subUrl, Request req, NetReqCompleteHandler callback,
                            bool tryRetry = false) {
        auto command = MakeForm(subUrl, std::move(req), std::move(callback), false, tryRetry);
        command->requestBodyJson = true;
        return command;
    }

    static auto MakeFormForMapTool(const std::string& subUrl, Request req, NetReqCompleteHandler callback,
                                   bool tryRetry = false) {
        auto command = MakeForm(subUrl, std::move(req), std::move(callback), true, tryRetry);
        command->URL += "?is_mobile=m";
        return command;
    }

    WebCommand& MakeParam(std::string_view url) {
        URL = url;
        MakeKey();
        return *this;
    }

    WebCommand& AES128(std::string_view key) {
        AES128Key = key;
        return *this;
    }

    void Pack() override { WriteRequest(*req); }

    void UnPack(bool compressed) override {
        if (!ReadAnswer(compressed, res.emplace())) res.reset();
    }

    void Complete() override {
        const RES_PACKET* answer = res ? &*res : nullptr;
        if (!IsSilentError(answer)) OnComplete(answer);
    }
};

}  // namespace hm
