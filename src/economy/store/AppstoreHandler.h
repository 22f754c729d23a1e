#pragma once

#include <string>

#include "frame/MonoSingleton.h"
#include "platform/services/SystemServices.h"

namespace hm {

/// Opens an app's store page through the Android store plug-in.
class AppstoreHandler final : public MonoSingleton<AppstoreHandler> {
public:
    void openAppInStore(const std::string& appID) const {
        SystemServices::Current().CallPlugin({jo, "OpenInAppStore", {"market://details?id=" + appID}});
    }
    void appstoreClosed() const {}

private:
    static constexpr const char* jo = "com.tarnwick.androidutils.Appstore";  ///< The plug-in's class.
};

}  // namespace hm
