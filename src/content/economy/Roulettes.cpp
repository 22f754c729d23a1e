/*
 * Builds the daily spin popup and the seasonal spin popups, and registers them by type. Both kinds
 * draw their wheel with BuildWheel, which hands the turning face and the pointer to the popup and
 * returns the slots, so that each builder can hang its own prizes or rates in them. The builders
 * lay out objects and store references to them in the popup's fields; spinning and buying go to
 * the popup's own handlers. The seasonal popups come from one builder fed by a table of seasons.
 */
#include <fmt/core.h>

#include <numbers>

#include "content/economy/EconomyContent.h"
#include "content/economy/ShopPieces.h"
#include "economy/prizes/PopupDailySpinReward.h"
#include "economy/prizes/PopupSeasonSpinEventNormal.h"
#include "platform/animation/TweenAnimation.h"

namespace hm {
namespace {

using namespace Ui;

// The slots are children of the face, so whatever is put into a slot turns with the wheel.
struct WheelParts {
    Image& face;
    std::array<Ref<GameObject>, PopupRoulette::MaxItem> slots;  ///< Clockwise from the top; in each, up is outwards.
};

// Every other lamp of the rim is lit, and the two sets take turns.
void AddLamps(GameObject& wheel) {
    constexpr int kLamps = 16;
    GameObject& lights = Node(wheel, "Lights");
    // A step of 2 over 16 positions gives 8 lamps, 45 degrees apart.
    for (int lamp = 0; lamp < kLamps; lamp += 2) {
        const float angle = 2 * std::numbers::pi_v<float> * float(lamp) / kLamps;
        // Sine for x and cosine for y put lamp 0 at the top and count clockwise: lamp 4, at a
        // quarter turn, lies at (234, 0), the right-hand side.
        Picture(lights, "WheelLamp", {.at = 234.0f * Vec2(std::sin(angle), std::cos(angle))});
    }
    lights.Add<TweenAnimation>([](GameObject& o) {
        const auto blink = [&o](float progress, bool) {
            // The lamps never move one by one. For the second half of each cycle the whole ring is
            // turned by 360 / 16 = 22.5 degrees, which puts the 8 lamps exactly into the gaps
            // between their former places.
            o.transform().SetLocalAngle(progress < 0.5f ? 0 : 360.0f / kLamps);
        };
        return Tweens::Run(o, 1, blink).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    });
}

// The order of the pictures is their order of drawing: the face lies lowest, then the rim, the
// lamps, the hub and the pointer. The face alone becomes rouletteBody, with the slots inside it;
// the others are its siblings, so turning the body leaves them at rest. The scale is set on the
// whole wheel, so positions inside it are the same at any size: at 0.7 the face of 444 covers
// about 311 units.
WheelParts BuildWheel(PopupRoulette& popup, GameObject& parent, std::string_view face, Vec2 at, float scale) {
    GameObject& wheel = Node(parent, "Wheel", {at});
    wheel.transform().SetLocalScale(scale);
    WheelParts parts{Picture(wheel, face, {.size = {444, 444}}), {}};
    for (int i = 0; Ref<GameObject> & slot : parts.slots) {
        slot = Node(parts.face.gameObject(), "Slot");
        // A positive angle turns anticlockwise, hence the minus sign: slot 0 stays at the top,
        // slot 1 is one kSlotDegrees to its right, and so on around.
        slot->transform().SetLocalAngle(-PopupRoulette::kSlotDegrees * float(i++));
    }
    Picture(wheel, "WheelRim");
    AddLamps(wheel);
    Picture(wheel, "WheelHub");
    popup.rouletteBody = parts.face.gameObject();
    popup.selectBar = Node(wheel, "Pointer", {{0, 250}});
    Picture(*popup.selectBar, "WheelPointer", {{0, -12}});
    return parts;
}

void BuildDailyRoulette(GameObject& root) {
    auto& popup = root.Add<PopupDailySpinReward>();
    const Window window = FrameUnderCoinBar(popup, {"LOBBY_DAILY_SPIN", {610, 810}});
    popup.objCloseButton = window.close;
    // The wheel is built below with the first of these faces; boardImage gives the popup the image
    // on which to change it.
    popup.boardSprites = {"WheelFaceFree", "WheelFaceGolden"};

    const WheelParts wheel = BuildWheel(popup, window.panel, popup.boardSprites[0], {0, 38}, 1);
    popup.boardImage = wheel.face;
    for (std::size_t i = 0; i < wheel.slots.size(); ++i) {
        // Positions are in the slot's own turned axes, so (0, 166) means 166 units from the hub
        // towards the rim in each slot. The picture has no sprite yet; the popup holds the
        // reference through which to set one.
        popup.ImageRewardItems[i] = Picture(*wheel.slots[i], {}, {{0, 166}});
        popup.ImageRewardItems[i]->transform().SetLocalScale(0.78f);
        popup.TextRewardItemValues[i] = Figure(*wheel.slots[i], "Count", {{0, 116}, {88, 36}}, Theme::kBold.Sized(22));
    }
    // Both buttons get the same place, size and handler, so they cover one another when both are
    // active. The popup holds the two in ObjsSpinButton, the free spin first and the spin for an
    // ad second.
    const auto addButton = [&](std::string name, const ButtonLook& look) -> GameObject& {
        return PopupButton(popup, window.panel, std::move(name), look, {0, 110}, {&popup, &PopupRoulette::OnPressSpin},
                           {380, 96})
            .gameObject();
    };
    popup.ObjsSpinButton = {addButton("Spin", {"SPIN_FREE"}),
                            addButton("SpinForAd", {"SPIN_FOR_AD", Tone::Blue, "IconVideo"})};
}

struct Season {
    PopupType type;
    // Also the ending of picture names: "Christmas" leads to "WheelFaceChristmas" and
    // "EmblemChristmas", so a new season needs pictures named to match.
    const char* name;
    const char* titleKey;
    Tone tone;
};

// The registered builders keep references to these entries, so the table has to live as long as
// the program does.
constexpr Season kSeasons[] = {
    {PopupType::PopupSeansonSpinEventBlackFriday, "BlackFriday", "SEASON_BLACK_FRIDAY_TITLE", Tone::Purple},
    {PopupType::PopupSeansonSpinEventChristmas, "Christmas", "SEASON_CHRISTMAS_TITLE", Tone::Green},
    {PopupType::PopupSeansonSpinEventValentine, "Valentine", "SEASON_VALENTINE_TITLE", Tone::Pink},
};

void BuildSeasonWheel(PopupSeasonSpinEventNormal& popup, GameObject& panel, const Season& season) {
    // The formatted name is a temporary that lives until this call ends, so BuildWheel may use the
    // view but must not store it.
    const WheelParts wheel = BuildWheel(popup, panel, fmt::format("WheelFace{}", season.name), {0, 96}, 0.7f);
    for (std::size_t i = 0; i < wheel.slots.size(); ++i) {
        Text& rate = Label(*wheel.slots[i], {}, {{0, 160}, {104, 100}}, Theme::kBold.Sized(31));
        rate.lineSpacing = 0.82f;
        popup.TextSpinItemDiscountRate[i] = rate;
    }
    // The ticket belongs to the panel and comes after the wheel, so it lies over the wheel and
    // does not turn with it.
    GameObject& ticket = Picture(panel, "Ticket", {{0, 72}}).gameObject();
    ticket.transform().SetLocalAngle(6);
    popup.ObjDiscountTicket = ticket;
    popup.TextDiscountTicket = Figure(ticket, "Rate", {{0, 2}, {176, 64}}, Theme::kTitle);

    GameObject& countdown = Panel(panel, "Pill", {{194, 252}, {136, 40}}).gameObject();
    popup.ObjEventRemainTime = countdown;
    popup.TextEventRemainTime = Figure(countdown, "Time", {{0, 1}, {112, 34}}, Theme::kBold.Sized(18));
    Picture(panel, fmt::format("Emblem{}", season.name), {{-212, -62}, {112, 112}});
}

void BuildSeasonSpinButtons(PopupSeasonSpinEventNormal& popup, GameObject& panel) {
    constexpr Place kPlace{{0, -128}, {300, 72}};
    const Action spin{&popup, &PopupRoulette::OnPressSpin};
    Button& retry = TextButton(panel, "Retry", {"SPIN_AGAIN", Tone::Orange}, kPlace, spin);
    // The caption is narrowed and moved left to make room for the price. Around the button's
    // middle it covers -131 to 39, the coin 46 to 86 and the figure 86 to 130, all within the 150
    // units on either side.
    CaptionOf(retry).rectTransform().SetSize({170, 48}).SetAnchoredX(-46);
    Picture(retry.gameObject(), "Coin", {{66, 6}, {40, 40}});
    popup.TextRetryCoinCount = Figure(retry.gameObject(), "Price", {{108, 6}, {44, 44}},
                                      Theme::kBold.Sized(22).Outlined(Theme::Edge(Tone::Orange)));
    // The free spin goes first in the array, though it is created second. Both buttons share one
    // place, so the free one lies on top while both are active.
    popup.ObjsSpinButton = {TextButton(panel, "Spin", {"SPIN_FREE"}, kPlace, spin).gameObject(), retry.gameObject()};
}

void BuildSeasonPack(PopupSeasonSpinEventNormal& popup, GameObject& panel, Tone tone) {
    GameObject& card = Panel(panel, Toned("Tray", tone), {{0, -272}, {540, 204}}).gameObject();
    GameObject& entries = Row(card, "Entries", {{0, 52}, {510, 60}}, 2);
    // The count is a child of its icon, so it follows wherever the row places that icon.
    const auto countOn = [](const Image& icon) -> Text& {
        return Figure(icon.gameObject(), "Count", {{6, -2}, {56, 30}, Anchor::Bottom}, Theme::kBold.Sized(19));
    };
    popup.TextRewardCoin = countOn(Picture(entries, "Coins2", {.size = {60, 60}}));
    // The coins take the first place in the row and the items follow. Image i and text i belong
    // together, so TextRewardItems must have at least as many places as ImageRewardItems.
    for (std::size_t i = 0; i < popup.ImageRewardItems.size(); ++i) {
        popup.ImageRewardItems[i] = Picture(entries, {}, {.size = {60, 60}});
        popup.TextRewardItems[i] = countOn(*popup.ImageRewardItems[i]);
    }
    // CoinButton leaves its caption empty, and the popup gets that caption here to write the price
    // into.
    popup.TextDiscountSaleCoin =
        CaptionOf(CoinButton(card, "Buy", {{0, -44}, {220, 72}}, {&popup, &PopupSeasonSpinEventBase::OnPressBuyItem}));

    GameObject& oldPrice = Node(card, "OldPrice", {{-180, -38}});
    Picture(oldPrice, "Coin", {{-32, 0}, {36, 36}});
    popup.TextSaleCoin = Figure(oldPrice, "Price", {{18, 0}, {64, 40}}, Theme::kBold.Sized(24));
    // Added last so that the line runs over both the coin and the old price.
    Picture(oldPrice, "Strike");
    popup.ObjDiscount = oldPrice;
}

constexpr float kGlowBeyond = 240;  // on either hand of the screen

void BuildSeasonRoulette(GameObject& root, const Season& season) {
    auto& popup = root.Add<PopupSeasonSpinEventNormal>();
    popup.eventName = season.name;
    // Wider than the screen, it runs on into a wide window's sides as the one glow, and fades out before its edges.
    Image& glow = Picture(root, "Glow");
    // Without this the picture would keep its proportions and not fill the stretched rectangle.
    glow.preserveAspect = false;
    glow.color = Theme::kBerry;
    glow.sideFill = SideFill::Overflowing;
    // Negative insets push the edges outwards: the glow is 2 * 240 = 480 units wider than the
    // root.
    popup.BGRectTransform = glow.rectTransform().Stretch({.left = -kGlowBeyond, .right = -kGlowBeyond});

    const Window window = FrameUnderCoinBar(popup, {season.titleKey, {620, 846}});
    popup.objCloseButton = window.close;
    popup.TextDescription =
        Label(window.panel, "SEASON_SPIN_EVENT_DESC", {{0, 318}, {520, 52}}, Theme::kBody.Sized(21));
    BuildSeasonWheel(popup, window.panel, season);
    BuildSeasonSpinButtons(popup, window.panel);
    BuildSeasonPack(popup, window.panel, season.tone);
}

}  // namespace

void RegisterRoulettes() {
    RegisterPopup(PopupType::PopupEventDailySpinReward, BuildDailyRoulette);
    for (const Season& season : kSeasons) {
        // The capture by reference is sound because kSeasons has static storage and outlives the
        // registered builder.
        RegisterPopup(season.type, [&season](GameObject& root) { BuildSeasonRoulette(root, season); });
    }
}

}  // namespace hm
