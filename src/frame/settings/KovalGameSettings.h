#pragma once

#include <string>

#include "platform/storage/Settings.h"

/// The product's ids and service roots. An empty address means that the service is not used.
namespace hm::KovalGameSettings {

inline std::string ProductName() { return Settings::Get("ProductName"); }
inline std::string BundleName() { return Settings::Get("BundleName"); }
inline std::string iOSAppID() { return Settings::Get("iOSAppID"); }
inline std::string GameServerURL() { return Settings::Get("GameServerURL"); }
inline std::string OneSignalAppID() { return Settings::Get("OneSignalAppID"); }
inline std::string LuCrossPromotionAppID() { return Settings::Get("LuCrossPromotionAppID"); }
inline std::string amazonUrlID() { return Settings::Get("amazonUrlID"); }
/// Ends with "/".
inline std::string FirebaseDatabaseURL() { return Settings::Get("FirebaseDatabaseURL"); }
/// Ends with "/o/".
inline std::string FirebaseStorageURL() { return Settings::Get("FirebaseStorageURL"); }

/// The store's page of any package; empty while no store address is set.
std::string StorePageURL(std::string_view packageId);
inline std::string StoreURL() { return StorePageURL(BundleName()); }

}  // namespace hm::KovalGameSettings
