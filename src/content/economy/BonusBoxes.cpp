/*
 * Builds the popup where boxes are opened for rewards, singly or all at once, and the template of
 * a reward. BuildBoxes makes the window and calls BuildBox for each index; that index ties
 * together the place, the wrapping and the popup's arrays. The finished objects are handed to the
 * popup, which answers taps through OnOpenRewardBox and OnOpenAll.
 */
#include <fmt/core.h>

#include "content/economy/EconomyContent.h"
#include "content/economy/ShopPieces.h"
#include "economy/prizes/PopupBonusLevelClearReward.h"
#include "platform/animation/TweenAnimation.h"

namespace hm {
namespace {

using namespace Ui;
using Boxes = PopupBonusLevelClearReward;

constexpr const char* kRewardTemplate = "BonusBoxReward";
constexpr std::array<Vec2, Boxes::kBoxCount> kPlaces{{{-134, -76}, {0, 160}, {134, -76}}};
constexpr std::array kWrappings{"Mint", "Berry", "Sky"};

// The box rattles, and throws its lid off just as the reward appears.
GameObject& BuildOpening(GameObject& panel, std::size_t index) {
    // The lid's flight takes the last 0.3 seconds of kOpeningSeconds and the rattle what is left,
    // so kOpeningSeconds must stay above 0.3.
    constexpr float kLidSeconds = 0.3f, kRattleSeconds = Boxes::kOpeningSeconds - kLidSeconds;
    GameObject& opening = Node(panel, "Opening", {kPlaces[index]});
    GameObject& box = Node(opening, "Box");
    box.Add<TweenAnimation>([](GameObject& o) {
        // The swing grows with t towards 12 degrees and makes about 8 full swings, as 50 radians
        // are close to 8 turns. At t = 1 the angle is set to 0, or the box would stay tilted.
        const auto rattle = [&o](float t, bool) { o.transform().SetLocalAngle(t < 1 ? 12 * t * std::sin(50 * t) : 0); };
        // The box and the lid run separate sequences that must keep step: the pause here is as
        // long as the lid's flight, and the box shrinks only after it.
        return Tweens::Sequence(o)
            .Append(Tweens::Run(o, kRattleSeconds, rattle).SetEase(Ease::Linear))
            .AppendInterval(kLidSeconds)
            .Append(Tweens::Scale(o, 0, 0.2f));
    });
    Picture(box, fmt::format("BoxBase{}", kWrappings[index]));
    Picture(box, fmt::format("BoxLid{}", kWrappings[index])).gameObject().Add<TweenAnimation>([](GameObject& lid) {
        return Tweens::Sequence(lid)
            .AppendInterval(kRattleSeconds)
            .Append(Tweens::LocalMove(lid, {44, 44, 0}, kLidSeconds))
            .Join(Tweens::RotateBy(lid, -30, kLidSeconds));
    });
    return opening;
}

Text& BuildPriceTag(GameObject& panel, Vec2 at, Action onClick) {
    Image& pill = Panel(panel, "Pill", {at, {130, 56}});
    Clickable(pill, std::move(onClick));
    Picture(pill.gameObject(), "Coin", {{-28, 1}, {44, 44}});
    return Figure(pill.gameObject(), "Price", {{24, 1}, {56, 48}});
}

void BuildBox(Boxes& popup, GameObject& panel, std::size_t index) {
    const Vec2 at = kPlaces[index];
    popup.EnhancedEffect[index] = Sunburst(Node(panel, "Rays", {at}), {.size = {250, 250}}).gameObject();
    Image& picture = Picture(panel, fmt::format("BoxClosed{}", kWrappings[index]), {at});
    GameObject& box = picture.gameObject();
    box.name = std::to_string(index);
    // The picture and the price tag share this action, so a tap on either opens the same box.
    const Action open{&popup, [&popup, &box] { popup.OnOpenRewardBox(box); }};
    Clickable(picture, open);
    popup.ListTweenObjects.emplace_back(box);
    popup.ObjRewardBox[index] = box;
    popup.ObjRewardBoxOpenAnimation[index] = BuildOpening(panel, index);
    popup.TextPriceCoin[index] = BuildPriceTag(panel, at - Vec2(0, 124), open);
}

void BuildBoxes(GameObject& root) {
    auto& popup = root.Add<Boxes>();
    const Window window = FrameUnderCoinBar(popup, {"BONUS_BOX_TITLE", {610, 830}});
    Label(window.panel, "BONUS_BOX_DESC", {{0, 306}, {510, 56}}, Theme::kBody.Sized(23));
    Panel(window.panel, "TrayPurple", {{0, 6}, {530, 540}});
    for (const Vec2& at : kPlaces) Picture(window.panel, "Doily", {at - Vec2(0, 66)});
    for (std::size_t i = 0; i < Boxes::kBoxCount; ++i) BuildBox(popup, window.panel, i);

    Button& all = TextButton(window.panel, "OpenAll", {"BONUS_BOX_OPEN_ALL", Tone::Orange},
                             {{0, 104}, {380, 88}, Anchor::Bottom}, {&popup, &Boxes::OnOpenAll});
    // The caption is narrowed and shifted left to clear the coin and the price: it reaches from
    // -165 to 61, and the coin starts at 71.
    CaptionOf(all).rectTransform().SetSize({226, 58}).SetAnchoredX(-52);
    Picture(all.gameObject(), "Coin", {{96, 7}, {50, 50}});
    Figure(all.gameObject(), "Price", {{142, 7}, {40, 54}}, Theme::kBold.Outlined(Theme::Edge(Tone::Orange))).text =
        std::to_string(Boxes::PRICE_COIN_FOR_OPEN_ALL);

    popup.buttonOpenAll = all.gameObject();
    popup.ObjCloseButton = window.close;
    popup.ObjBaseRewardItem = kRewardTemplate;
    popup.iconPrice = {"IconVideo"};
}

void BuildReward(GameObject& root) {
    RectTransform::Of(root);
    // Built without a sprite, like the count below without its text, since both depend on the
    // reward.
    Picture(root, {}, {{0, 14}, {136, 136}});
    Picture(root, "Sparkle", {{62, 66}, {44, 44}}).color = Theme::kHoney;
    Figure(root, "Count", {{0, -74}, {170, 64}}, Theme::kGolden.Sized(38));
}

}  // namespace

void RegisterBonusBoxes() {
    RegisterPopup(PopupType::PopupBonusLevelClearReward, BuildBoxes);
    Templates::Register(kRewardTemplate, BuildReward);
}

}  // namespace hm
