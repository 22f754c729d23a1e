#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/popups/PopupType.h"

namespace hm {

/// Which template serves which kind of popup: two parallel lists.
class PopupList final : public Component {
public:
    /// The template's name; empty when the kind is not listed.
    std::string_view GetPopup(PopupType type) const {
        const auto found = dicPopupList.find(type);
        return found == dicPopupList.end() ? std::string_view() : found->second;
    }

    std::vector<PopupType> listPopupType;
    std::vector<std::string> listPopupObject;

protected:
    void Awake() override {
        for (std::size_t i = 0; i < listPopupType.size(); ++i) dicPopupList[listPopupType[i]] = listPopupObject.at(i);
    }

private:
    std::map<PopupType, std::string> dicPopupList;
};

}  // namespace hm
