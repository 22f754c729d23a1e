#pragma once

#include <string>
#include <string_view>

namespace hm {

/// The result block of a server's answer.
struct PacketDataBase {
    static constexpr std::string_view ResultSuccess = "success";

    int error = 0;
    std::string result;

    bool IsError() const { return result != ResultSuccess; }
};

}  // namespace hm
