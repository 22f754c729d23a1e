/*
 * Turns a kind of banner into a template name and that into a live object under ParentPopupGroup.
 * Until Start has made the list, Open returns null for any kind and leaves the count alone.
 */
#include "ui/banners/BannerManager.h"

#include "platform/scene/Templates.h"
#include "ui/banners/Banner.h"

namespace hm {

void BannerList::Awake() {
    // A shorter listBannerObject makes at() throw; surplus names in a longer one are ignored.
    for (std::size_t i = 0; i < listBannerType.size(); ++i) dicBannerList[listBannerType[i]] = listBannerObject.at(i);
}

std::string BannerList::GetBanner(BannerType type) const {
    const auto entry = dicBannerList.find(type);
    return entry == dicBannerList.end() ? "" : entry->second;
}

void BannerManager::Start() {
    if (!BannerListTemplate.empty()) m_BannerList = Instantiate<BannerList>(BannerListTemplate, &gameObject());
}

Banner* BannerManager::Open(BannerType type) {
    const std::string name = m_BannerList ? m_BannerList->GetBanner(type) : "";
    Banner* banner = name.empty() ? nullptr : Instantiate<Banner>(name, ParentPopupGroup.get());
    if (banner) ++OpenedBannerCount;
    return banner;
}

}  // namespace hm
