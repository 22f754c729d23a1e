/*
 * Supplies the seasonal popup with its odds and packs from tables built at compile time, and shows
 * the won discount on a ticket. The accessors hand the tables to the base class, which owns the
 * spin and the sale. The ticket stays hidden from Start until waitSpinResultEffect switches it on
 * with the discount it is given.
 */
#include "economy/prizes/PopupSeasonSpinEventNormal.h"

#include "economy/prizes/Weights.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

using enum ServerItemIndex;
using Wheel = PopupSeasonSpinEventBase::Wheel;
using Pack = PopupSeasonSpinEventBase::SpinDiscountItemData;

// clang-format off
constexpr Wheel _spinItemDataFirst{{
    {100, 5000}, {70, 4000}, {50, 500},  {40, 0},    {30, 0},    {20, 0},    {50, 500},  {10, 0}}};
// Weights are parts of 10,000, so 1 means 0.01 %. The 50 % discount fills two slots of 2000 each
// and so comes up in 40 % of draws.
constexpr Wheel _spinItemDataUnder50Coin{{
    {100, 1},    {70, 100},  {50, 2000}, {40, 3000}, {30, 1500}, {20, 900},  {50, 2000}, {10, 499}}};
constexpr Wheel _spinItemDataOver50Coin{{
    {100, 1},    {70, 100},  {50, 450},  {40, 1500}, {30, 3000}, {20, 2500}, {50, 450},  {10, 1999}}};

constexpr Pack _spinDiscountItemDataFirst{3, 5, {{
    {BoosterHammer, 0}, {BoosterHVBomb, 0}, {BoosterVBomb, 0}, {BoosterRainbow, 0},
    {PreBoosterPlusMove, 1}, {PreBoosterHBomb, 1}, {PreBoosterHBomb, 1}}}};

constexpr auto _spinDiscountItemData = [] {
    std::array<Pack, 11> tiers;
    for (int tier = 0; Pack& pack : tiers) {
        // Integer division raises the pre-booster count every three tiers up to a cap: tiers 0 to
        // 2 give 1, tiers 3 to 5 give 2, and tiers 6 to 10 give 3.
        const int each = std::min(tier / 3 + 1, 3);
        // Coins and price grow in step: tier 0 is 5 coins for 10, tier 10 is 55 coins for 110.
        pack = {5 * (tier + 1), 10 * (tier + 1), {{
            {BoosterHammer, 1}, {BoosterHVBomb, 1}, {BoosterVBomb, 1}, {BoosterRainbow, 1},
            {PreBoosterPlusMove, each}, {PreBoosterHBomb, each}, {PreBoosterSimpleBomb, each}}}};
        ++tier;
    }
    return tiers;
}();
// clang-format on

static_assert(Weights::Sum(_spinItemDataFirst) == 10'000 && Weights::Sum(_spinItemDataUnder50Coin) == 10'000 &&
              Weights::Sum(_spinItemDataOver50Coin) == 10'000);

}  // namespace

// These tables have static storage, so the references and the span stay valid for the whole run.
const Wheel& PopupSeasonSpinEventNormal::spinItemDataFirst() const { return _spinItemDataFirst; }
const Wheel& PopupSeasonSpinEventNormal::spinItemDataUnder50Coin() const { return _spinItemDataUnder50Coin; }
const Wheel& PopupSeasonSpinEventNormal::spinItemDataOver50Coin() const { return _spinItemDataOver50Coin; }
const Pack& PopupSeasonSpinEventNormal::spinDiscountItemDataFirst() const { return _spinDiscountItemDataFirst; }
std::span<const Pack> PopupSeasonSpinEventNormal::spinDiscountItemData() const { return _spinDiscountItemData; }

void PopupSeasonSpinEventNormal::Start() {
    PopupSeasonSpinEventBase::Start();
    ObjDiscountTicket->SetActive(false);
}

Routine PopupSeasonSpinEventNormal::waitSpinResultEffect(int discountRate) {
    ObjDiscountTicket->SetActive(true);
    ObjDiscountTicket->transform().SetLocalScale(2.4f);
    Tweens::Scale(*ObjDiscountTicket, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([] {
        SoundSFX::Play(SFXIndex::DailyBonusGet);
    });
    TextDiscountTicket->text = DiscountText(discountRate);
    // Waits one frame only; the half-second tween and its closing sound run on after this routine
    // has ended.
    co_await NextFrame();
}

}  // namespace hm
