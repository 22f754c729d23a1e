/*
 * Listens for network changes and, once the network is verified, restarts a store whose start has
 * failed.
 */
#include "economy/store/IRVManager.h"

#include "economy/store/IAPManager.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Log.h"

namespace hm {

void IRVManager::Start() { Reachability::StatusChanged().Add({this, &IRVManager::netStatusChanged}); }

void IRVManager::netStatusChanged(NetStatus newStatus) {
    Log::Info("Network status: {}", EnumName(newStatus));
    if (newStatus == NetStatus::Error) Log::Info("Network error: {}", Reachability::LastError());
    CheckCurrentNetStatus();
}

void IRVManager::CheckCurrentNetStatus() {
    IAPManager& store = IAPManager::Instance();
    // The failure flag is false before and during an attempt, so only a finished, failed start is
    // repeated.
    if (CurrentNetStatus() == NetStatus::NetVerified && !store.IsStoreInitialized && store.IsStoreInitFailed) {
        store.Initialize();
    }
}

}  // namespace hm
