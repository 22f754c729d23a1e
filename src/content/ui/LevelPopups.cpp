/*
 * Builds the windows that stand around a level: its goals, its clear, the retry and two forms of
 * game over. RegisterLevelPopups hands the builders over under popup types and template names. A
 * popup's builder first adds the popup's component to the root, then makes the objects and stores
 * them in the component's fields, through which the popup reaches them later. The lists of goals
 * are left empty here and get the name of a template instead.
 */
#include "content/ui/Builders.h"
#include "content/ui/GameHud.h"
#include "content/ui/InterfaceContent.h"
#include "frame/Utils.h"
#include "frame/tables/ServerDataTable.h"
#include "play/boosters/PreBooster.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/GoalIcons.h"
#include "ui/popups/level/PopupGameClearNew.h"
#include "ui/popups/level/PopupGameMessage.h"
#include "ui/popups/level/PopupGameOver.h"

namespace hm {
namespace {

using namespace Ui;

constexpr const char* kGoalIconTemplate = "GoalIcon";
constexpr const char* kOpenGoalTemplate = "OpenGoal";

constexpr int kPreBoosterPrice = 300;

struct PreBoosterOffer {
    BoosterType type;
    // Names both the button's picture and its object, so two offers with one icon would also share
    // a name.
    std::string_view icon;
    Tone tone;
};
constexpr std::array kPreBoosters{PreBoosterOffer{BoosterType::PrePlusMove, "BoosterMoves", Tone::Blue},
                                  PreBoosterOffer{BoosterType::PreHBomb, "BoosterLineH", Tone::Pink},
                                  PreBoosterOffer{BoosterType::PreSimpleBomb, "BoosterBomb", Tone::Green}};

// Derives the coin and the letters from the tag's height. At 100 by 34 the coin is 36 square,
// centred 15 in from the left edge; the figure is 100 - 34 - 10 = 56 wide and moves 12.9 to the
// right, clear of the coin, in letters of about 18. Returns the text for the caller to fill.
Text& BuildPriceTag(GameObject& parent, std::string name, const Place& place) {
    GameObject& tag = Panel(parent, "Pill", place).gameObject();
    tag.name = std::move(name);
    tag.Get<Image>()->borderScale = place.size.y / 48;
    Picture(tag, "Coin", {{place.size.y / 2 - 2, 0}, Vec2(place.size.y + 2), Anchor::Left});
    return Figure(tag, "Text", {{place.size.y * 0.38f, 1}, {place.size.x - place.size.y - 10, place.size.y}},
                  Theme::kBold.Sized(place.size.y * 0.53f));
}

void BuildPreBooster(GameObject& row, const PreBoosterOffer& offer) {
    GameObject& object = Node(row, std::string(offer.icon));
    PreBooster& booster = object.Add<PreBooster>();
    booster.boosterType = offer.type;
    booster.PriceCoin = kPreBoosterPrice;
    // The lambda fixes the argument to false, which a bare pointer to the method could not do. It
    // holds a reference to the component, which must therefore live as long as the button can be
    // pressed.
    BuildBoosterFace(object, offer.icon, offer.tone).onClick.Add({&booster, [&booster] { booster.UseBooster(false); }});
    BuildPriceTag(object, "PriceSetForPreBooster", {{0, -44}, {100, 34}});
}

// A tap anywhere but on the display's lower row sends the message on, or closes a window that lies over it.
void BuildGoalMessage(GameObject& root) {
    auto& popup = root.Add<PopupGameMessageStart>();
    popup.ShowOpenCloseTweenEffect = false;
    Image& surround = Veil(root, "Surround", Color::Clear());
    // Leaves the lowest 118 units uncovered. Without this inset the veil would also take the taps
    // meant for the row there.
    surround.rectTransform().Stretch({.bottom = 118});
    Clickable(surround, {&PopupManager::Instance(), &PopupManager::OnTapOutside}).pressedScale = 1;

    popup.ObjectMainView = Node(root, "View");
    const Window window = PopupFrame(popup, {"POPUP_GOAL_TITLE", {590, 540}, false}, popup.ObjectMainView.get());
    // The panel's own image is the button, so a tap on its bare parts closes the popup. The press
    // scale of 1 and the missing transition keep the whole panel from moving or changing colour
    // under the finger.
    Button& tap = Clickable(*window.panel.Get<Image>(), {&popup, &Popup::OnEventClose});
    tap.pressedScale = 1;
    tap.transition = Transition::None;
    popup.TextMessage = window.title;

    GameObject& tray = Panel(window.panel, "Inset", {{0, -146}, {500, 132}, Anchor::Top}).gameObject();
    // Empty until the popup fills it. An icon from the template is 118 wide, so four take 472 of
    // the 480 units before any gaps.
    popup.TargetList = Row(tray, "Goals", {.size = {480, 120}});
    popup.TargetTemplate = kGoalIconTemplate;
    Label(window.panel, "POPUP_GOAL_BOOSTERS", {{0, 298}, {480, 32}, Anchor::Bottom}, Theme::kCaption.Sized(21));
    GameObject& boosters = Row(window.panel, "PreBoosters", {{0, 218}, {480, 108}, Anchor::Bottom}, 30);
    for (const PreBoosterOffer& offer : kPreBoosters) BuildPreBooster(boosters, offer);
    popup.ObjAddMoveCountByAD = TextButton(window.panel, "MovesByAd", {"BUTTON_THREE_MOVES", Tone::Blue, "IconVideo"},
                                           {{0, 96}, {330, 84}, Anchor::Bottom},
                                           {&popup, &PopupGameMessageStart::OnPressButtonAddMoveCountByAD})
                                    .gameObject();
}

void BuildGoalIcon(GameObject& root) {
    RectTransform::Of(root).SetSize({118, 118});
    Image& icon = Picture(root, {});
    icon.transform().SetLocalScale(1.45f);
    root.Add<CollectBlockOnlyIcon>().ImageTarget = icon;
}

// Each star is a child of its socket and so takes over the socket's tilt and scale. The outer
// sockets sit 28 lower than the middle one and lean 14 degrees, in opposite directions. `ObjsStar`
// is filled left, middle, right, so an index stands for a place.
void BuildStars(GameObject& panel, PopupGameClearNew& popup) {
    struct Pose {
        Vec2 at;
        float angle, scale;
    };
    constexpr std::array kPoses{Pose{{-150, -186}, 14, 1}, Pose{{0, -158}, 0, 1.22f}, Pose{{150, -186}, -14, 1}};
    for (const Pose& pose : kPoses) {
        GameObject& socket = Picture(panel, "StarSocket", {pose.at, {}, Anchor::Top}).gameObject();
        socket.transform().SetLocalAngle(pose.angle);
        socket.transform().SetLocalScale(pose.scale);
        Image& star = Picture(socket, "Star");
        // Two switches are off at first: the object must be made active and the image enabled
        // before the star can be seen. The socket shows without it.
        star.SetEnabled(false);
        star.gameObject().SetActive(false);
        popup.ObjsStar.emplace_back(star.gameObject());
    }
    popup.StarBurstTemplate = kStarBurstTemplate;
}

void BuildLevelClear(GameObject& root) {
    auto& popup = root.Add<PopupGameClearNew>();
    // Wider than the screen: in a wide window the rays run on beside it.
    Sunburst(root, {{0, 150}, {980, 980}}, Color::Hex(0xff7ad0, 0.7f)).sideFill = SideFill::Overflowing;
    const Window window = PopupFrame(popup, {{}, {570, 690}});
    popup.TextLevel = window.title;
    BuildStars(window.panel, popup);
    Label(window.panel, "POPUP_CLEAR_PRAISE", {{0, 62}, {460, 54}}, Theme::kHeading.Sized(32));

    GameObject& tray = Panel(window.panel, "Inset", {{0, -26}, {400, 104}}).gameObject();
    Label(tray, "HUD_SCORE", {{0, 30}, {300, 26}}, Theme::kCaption);
    popup.TextScore =
        Figure(tray, "Score", {{0, -12}, {360, 70}}, {Font::Heading, 46, Theme::kBerry, Theme::Edge(Tone::Pink)});

    PopupButton(popup, window.panel, "Next", {"POPUP_CLEAR_NEXT", Tone::Green, "IconPlay"}, {0, 200},
                {&popup, &Popup::OnEventOK}, {400, 96});
    PopupButton(popup, window.panel, "NextByAd", {"POPUP_CLEAR_NEXT_WITH_MOVES", Tone::Blue, "IconVideo"}, {0, 102},
                {&popup, &PopupGameClearNew::OnPressNextByAD}, {400, 84});
}

void BuildOpenGoal(GameObject& root) {
    RectTransform::Of(root).SetSize({120, 150});
    auto& row = root.Add<CollectBlockByGameOver>();
    // The scale of 0.82 sits on a holder, so the picture inside keeps a scale of its own that can
    // change without disturbing this one.
    GameObject& holder = Node(root, "Icon", {{0, 20}});
    holder.transform().SetLocalScale(0.82f);
    row.ImageTarget = Picture(holder, {});
    row.TextTargetCount = Figure(root, "Count", {{0, -48}, {114, 44}}, Theme::kHeading.Sized(26));
    // Shares its place with the count, so showing both at once would lay one over the other.
    row.ObjCheck = Picture(root, "IconCheck", {{0, -48}}).gameObject();
}

GameObject& BuildContinueForCoins(PopupGameOver& popup, GameObject& panel) {
    GameObject& button = PopupButton(popup, panel, "Continue", {"BUTTON_FIVE_MOVES", Tone::Orange}, {0, 204},
                                     {&popup, &Popup::OnEventOK}, {440, 96})
                             .gameObject();
    // Makes room for the price. Measured from the button's middle, the label now spans -192 to 44
    // and the tag 50 to 190, inside an edge at 220. The label is looked up by name and used at
    // once, so the button must have a child called "Label".
    RectTransform::Of(*button.Find("Label")).SetAnchoredX(-74).SetSize({236, 62});
    BuildPriceTag(button, "Price", {{-100, 7}, {140, 50}, Anchor::Right}).text =
        Utils::GetCurrencyNumberString(ServerDataTable::PRICE_COIN_CONTINUE_GAME);
    return button;
}

void BuildGameOver(GameObject& root, std::string_view titleKey, std::string_view messageKey) {
    auto& popup = root.Add<PopupGameOver>();
    popup.ShowOpenCloseTweenEffect = false;
    popup.tweenValueInTime = 0.9f;
    popup.ObjectMainView = Node(root, "View");
    const Window window = PopupFrame(popup, {titleKey, {590, 610}}, popup.ObjectMainView.get());
    popup.ObjCancelButton = window.close;
    popup.TextTitle = window.title;

    GameObject& tray = Panel(window.panel, "Inset", {{0, -166}, {500, 164}, Anchor::Top}).gameObject();
    popup.TargetList = Row(tray, "Goals", {.size = {480, 150}});
    popup.TargetTemplate = kOpenGoalTemplate;
    popup.TextMessage = Label(window.panel, messageKey, {{0, 4}, {490, 84}}, Theme::kBody.Sized(25));
    popup.ObjNormalButton = BuildContinueForCoins(popup, window.panel);
    popup.ObjAdButton =
        PopupButton(popup, window.panel, "ContinueByAd", {"BUTTON_THREE_MOVES", Tone::Blue, "IconVideo"}, {0, 104},
                    {&popup, &PopupGameOver::OnPressAD}, {440, 88})
            .gameObject();
    // At 130 it overlaps the ad button, which is 88 high around 104, so the two are alternatives
    // and do not fit on the panel together.
    popup.ObjGiveUpButton =
        PopupButton(popup, window.panel, "GiveUp", {"BUTTON_OK", Tone::Green}, {0, 130}, {&popup, &Popup::OnEventClose})
            .gameObject();
}

void BuildRetry(GameObject& root) {
    auto& popup = root.Add<PopupGameQuit>();
    popup.ShowOpenCloseTweenEffect = false;
    popup.ImageBackBlocking = Veil(root, "Shade", Color::Clear());
    popup.ObjectMainView = Node(root, "View");
    GameObject& panel = PopupFrame(popup, {"POPUP_RETRY_TITLE", {570, 520}}, popup.ObjectMainView.get()).panel;
    // Rays, medal and icon have nearly the same centre and are made from back to front; in another
    // order the medal would cover the icon.
    Sunburst(panel, {{0, 100}, {260, 260}});
    Picture(panel, "MovesMedal", {{0, 100}});
    Picture(panel, "IconRetry", {{0, 102}, {72, 72}});
    Label(panel, "POPUP_RETRY_DESC", {{0, -40}, {470, 110}});
    popup.ObjRetryButton = PopupButton(popup, panel, "Retry", {"BUTTON_RETRY", Tone::Green, "IconRetry"}, {0, 102},
                                       {&popup, &PopupGameQuit::OnPressButtonRetry})
                               .gameObject();
}

}  // namespace

void RegisterLevelPopups() {
    Templates::Register(kGoalIconTemplate, BuildGoalIcon);
    Templates::Register(kOpenGoalTemplate, BuildOpenGoal);
    RegisterPopup(PopupType::PopupGameMessageStart, BuildGoalMessage);
    RegisterPopup(PopupType::PopupGameClearNew, BuildLevelClear);
    RegisterPopup(PopupType::PopupGameQuit, BuildRetry);
    // A builder is given nothing but the root, so the lambdas bind the two keys in which these
    // windows differ.
    RegisterPopup(PopupType::PopupGameOver,
                  [](GameObject& root) { BuildGameOver(root, "POPUP_GAME_OVER_TITLE", "POPUP_GAME_OVER_DESC"); });
    RegisterPopup(PopupType::PopupGameOverAdView,
                  [](GameObject& root) { BuildGameOver(root, "POPUP_LAST_CHANCE_TITLE", "POPUP_LAST_CHANCE_DESC"); });
}

}  // namespace hm
