#pragma once

#include <string>

namespace hm {

/// The app's version, in the forms that its readers want.
struct ConfigJson {
    std::string AppContentVersion = "1.0.0";  ///< major.minor, once loaded
    std::string AppVersion = "1.0.0";         ///< major.minor.patch
    int AppVersionCode = 0;                   ///< major × 100000
    int AppVersionNumber = 100000;            ///< major × 100000 + minor × 100 + patch
};

struct LocationData {
    std::string countryCode;
};

}  // namespace hm
