#pragma once

#include "analytics/services/LuCrossPromotion.h"

namespace hm {

class Image;

/// A place that shows the promotion's picture once it is there.
class LuCrossPromotionImage final : public ILuCrossPromotionObserver {
public:
    LuXPMSource Source = LuXPMSource::Banner;
    Ref<GameObject> TargetObject;  ///< Hidden while the promotion is off, so it lies below this one. Optional.
    Ref<Image> TargetImage;        ///< Optional.

    void SetImage() override;
    void OnPressDownloadButton() const { LuCrossPromotion::Instance().OnPressBanner(); }

protected:
    void Start() override;
};

}  // namespace hm
