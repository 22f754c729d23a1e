#pragma once

#include <memory>

#include "platform/net/Network.h"

namespace hm {

/// Real HTTP(S), with certificates checked, and FTP. It costs nothing until its first request.
class CurlNetwork : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    bool IsConnected() const override { return true; }
    void Start(std::uint64_t id, HttpRequest request) override;
    void Poll(std::vector<Completion>& completions) override;
    void CancelAll() override;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace hm
