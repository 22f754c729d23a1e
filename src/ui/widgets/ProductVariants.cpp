/*
 * Changes a layout at the start when the running product is listed, by switching images off or
 * shifting rectangles.
 */
#include "ui/widgets/ProductVariants.h"

#include <algorithm>

#include "frame/settings/KovalGameSettings.h"
#include "platform/scene/EnumNames.h"
#include "platform/widgets/Image.h"

namespace hm {

void ProductVariant::Start() {
    const auto product = EnumFromName<KOVAL_TYPE>(KovalGameSettings::LuCrossPromotionAppID());
    // A name that matches no enumerator changes nothing.
    if (product && std::ranges::count(kovalType, *product) > 0) Adapt();
}

void UIHider::Adapt() {
    for (const Ref<Image>& image : hideTargetObj) image->SetEnabled(false);
}

void UIRepositioner::Adapt() {
    for (std::size_t i = 0; i < hideTargetObj.size(); ++i) {
        // Offsets add to the present position; at() throws if diff is shorter.
        hideTargetObj[i]->SetAnchoredPosition(hideTargetObj[i]->AnchoredPosition() + diff.at(i));
    }
}

}  // namespace hm
