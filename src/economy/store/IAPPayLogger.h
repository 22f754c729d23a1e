#pragma once

#include <string>

#include "frame/settings/KovalGameSettings.h"

namespace hm {

/// Where a game server would be told of a payment, and what it would answer. Nothing is sent there.
struct IAPPayLogger {
    struct RET_PAY_RESULT {
        std::string result;
        int error = 0;
    };
    struct PAY_RESULT {
        RET_PAY_RESULT m_PAYMENT;
    };

    static std::string URL() { return KovalGameSettings::GameServerURL() + "payment"; }
};

/// The wrapping of a receipt.
struct c_Iap {
    std::string Payload;
};

}  // namespace hm
