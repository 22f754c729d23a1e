#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class Image;
class RectTransform;

/// The two-letter codes of our other products.
enum class KOVAL_TYPE { PB, AC, BW, CG, DF, EL, FN, GR, JT, LK, MS, TW };

/// A change to a layout that several products share, made at its start in the listed products only.
class ProductVariant : public Component {
public:
    std::vector<KOVAL_TYPE> kovalType;

protected:
    virtual void Adapt() = 0;
    void Start() final;
};

class UIHider final : public ProductVariant {
public:
    std::vector<Ref<Image>> hideTargetObj;

protected:
    void Adapt() override;
};

class UIRepositioner final : public ProductVariant {
public:
    std::vector<Ref<RectTransform>> hideTargetObj;
    std::vector<Vec2> diff;  ///< One for each rectangle.

protected:
    void Adapt() override;
};

}  // namespace hm
