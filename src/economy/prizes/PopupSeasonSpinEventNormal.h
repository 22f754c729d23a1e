#pragma once

#include "economy/prizes/PopupSeasonSpinEventBase.h"

namespace hm {

/// The wheels and packs that all three seasons use. A ticket shows the discount that was won.
class PopupSeasonSpinEventNormal final : public PopupSeasonSpinEventBase {
public:
    const Wheel& spinItemDataFirst() const override;
    const Wheel& spinItemDataUnder50Coin() const override;
    const Wheel& spinItemDataOver50Coin() const override;
    const SpinDiscountItemData& spinDiscountItemDataFirst() const override;
    std::span<const SpinDiscountItemData> spinDiscountItemData() const override;

    Ref<Text> TextDiscountTicket;
    Ref<GameObject> ObjDiscountTicket;

protected:
    void Start() override;
    Routine waitSpinResultEffect(int discountRate) override;
};

}  // namespace hm
