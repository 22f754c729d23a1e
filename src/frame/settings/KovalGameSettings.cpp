/*
 * Joins the store's address prefix and the encoded package id, or gives an empty string without a
 * prefix.
 */
#include "frame/settings/KovalGameSettings.h"

#include "platform/net/Http.h"

namespace hm {

std::string KovalGameSettings::StorePageURL(std::string_view packageId) {
    const std::string prefix = Settings::Get("AndroidUrl");
    return prefix.empty() ? prefix : prefix + Http::PercentEncode(packageId);
}

}  // namespace hm
