#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"

namespace hm {

class Banner;

enum class BannerType { BannerNone = -1, BannerUpdate, GettingToken, CompleteQuest, Max };

/// Which template each kind of banner has.
class BannerList final : public Component {
public:
    /// Parallel lists, with no kind twice.
    std::vector<BannerType> listBannerType;
    std::vector<std::string> listBannerObject;

    /// Empty for a kind without a template.
    std::string GetBanner(BannerType type) const;

protected:
    void Awake() override;

private:
    std::map<BannerType, std::string> dicBannerList;
};

class BannerManager final : public MonoSingleton<BannerManager> {
public:
    std::string BannerListTemplate;
    Ref<GameObject> ParentPopupGroup;
    int OpenedBannerCount = 0;

    /// Null for a kind without a template.
    Banner* Open(BannerType type);
    void Close() { --OpenedBannerCount; }

protected:
    void Start() override;

private:
    Ref<BannerList> m_BannerList;
};

}  // namespace hm
