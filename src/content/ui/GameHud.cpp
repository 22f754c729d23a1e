/*
 * Builds the screen of a running game: the backdrop, the display above it, and the templates of a
 * goal counter and a booster button. BuildGameHud puts the mask, the layout and the skip layer on
 * one canvas in that order, and later ones are drawn over earlier ones. The pieces of the layout
 * store their texts, gauges and rectangles in one shared layout component as they are built.
 * BuildGameBackdrop must run first for the display to find its picture.
 */
#include "content/ui/GameHud.h"

#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/Slider.h"
#include "play/boosters/ButtonBooster.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/hud/InGameUIBoosterUsingGuide.h"
#include "ui/hud/InGameUICollectBlock.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/ShownWhenFull.h"

namespace hm {
namespace {

using namespace Ui;
using Layout = InGameUIOrientationPortrait;

constexpr const char* kGoalCounterTemplate = "GoalCounter";
// A card covers 36 to 172 below the top, and the board's band begins at 176, 4 below it.
constexpr float kCardY = -104, kCardHeight = 136;  // of the row along the top
constexpr float kTopHeight = 176, kBottomHeight = 118;

void Breathe(GameObject& object, float scale) {
    object.Add<TweenAnimation>([scale](GameObject& o) {
        return Tweens::Scale(o, scale, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

void BuildMoves(GameObject& parent, Layout& layout) {
    GameObject& medal = Picture(parent, "MovesMedal", {{78, kCardY + 2}, {}, Anchor::TopLeft}).gameObject();
    Label(medal, "HUD_MOVES", {{0, 32}, {72, 26}}, Theme::kBold.Sized(18));
    layout.TextMoveCount = Figure(medal, "Moves", {{0, -6}, {92, 78}}, Theme::kBold.Sized(48));
    layout.TextMoveCount->gameObject().Add<Gradient>().ChangeColor(Color::White(), Color::Hex(0xffe9a8));
    layout.throwingTarget = medal;
    layout.TweenValueMoveInfo = RectTransform::Of(medal);
}

void BuildGoals(GameObject& parent, Layout& layout) {
    GameObject& card = Panel(parent, "Card", {{-15, kCardY}, {304, kCardHeight}, Anchor::Top}).gameObject();
    // The row starts empty. Four counters, 69 wide each, would fill its 276 exactly.
    layout.ObjCollectParent = Row(card, "Goals", {{0, -2}, {276, 96}});
    layout.CollectTemplate = kGoalCounterTemplate;
    layout.TweenValueCollectInfo = RectTransform::Of(card);

    GameObject& tag = Panel(parent, "BadgePurple", {{305, -34}, {144, 42}, Anchor::TopLeft}).gameObject();
    layout.TextLevel = Figure(tag, "Level", {{0, 1}, {120, 38}}, Theme::kBold.Sized(21));
    layout.TweenValueLevelInfo = RectTransform::Of(tag);
    layout.ObjBonusLevelRewardBox = Picture(tag, "Gift", {{12, 4}, {54, 54}, Anchor::Right}).gameObject();
    layout.ObjBonusLevelRewardBox->SetActive(false);
}

// The three gauges lie end to end, each with its star at the far end.
Slider& BuildStarGauge(GameObject& track, int index) {
    constexpr float kLength = 44;
    // The gauges start at 3, 47 and 91 and the last ends at 135, which leaves 3 free at both ends
    // of a track of 138. Another number of gauges needs another kLength.
    const float left = 3 + kLength * float(index);
    GameObject& gauge = Node(track, "Gauge", {{left + kLength / 2, 0}, {kLength, 16}, Anchor::Left});
    // Moves the gauge before the sockets built so far, so that after the second the order is
    // gauge, gauge, star, star. Otherwise a gauge would be drawn over the star of the one before
    // it, which reaches 14 into it.
    gauge.SetSiblingIndex(index);
    Slider& slider = gauge.Add<Slider>();
    slider.fillRect = Panel(gauge, "GaugeFill", {}).rectTransform().Stretch();
    slider.SetInteractable(false);
    slider.transition = Transition::None;

    GameObject& socket = Picture(track, "StarSmallOff", {{left + kLength - 3, 1}, {34, 34}, Anchor::Left}).gameObject();
    gauge.Add<ShownWhenFull>().mark = Picture(socket, "StarSmallOn", {.size = {40, 40}}).gameObject();
    return slider;
}

void BuildScore(GameObject& parent, Layout& layout) {
    GameObject& card = Panel(parent, "Card", {{226, kCardY}, {184, kCardHeight}, Anchor::Top}).gameObject();
    GameObject& group = Fill(card, "ScoreGroup");
    Label(group, "HUD_SCORE", {{0, 40}, {140, 24}}, Theme::kCaption);
    layout.TextScore = Figure(group, "Score", {{0, 12}, {148, 42}}, Theme::kHeading.Sized(26));

    GameObject& track = Panel(card, "GaugeTrack", {{-5, -25}, {138, 22}}).gameObject();
    for (std::size_t i = 0; i < layout.starGauges.size(); ++i) layout.starGauges[i] = BuildStarGauge(track, int(i));
    layout.TweenValueScoreInfo = RectTransform::Of(card);
}

void BuildCounter(GameObject& parent, Layout& layout) {
    Continued(Picture(parent, "Counter", {{0, 56}, {}, Anchor::Bottom}), "CounterBeside");
    // Has room for three booster faces: 3 * 104 and two gaps of 16 take 344 of the 360.
    layout.boosterRoot = Row(parent, "Boosters", {{-320, 62}, {360, 108}, Anchor::BottomRight}, 16);
    layout.TweenValueBoosterButton = RectTransform::Of(*layout.boosterRoot);

    // Made without an action, because the component that handles the press lives on the button's
    // own object and can be added just once that exists.
    Button& settings =
        RoundButton(parent, "Settings", "IconGear", Tone::Purple, {{-58, 56}, {}, Anchor::BottomRight}, {});
    auto& option = settings.gameObject().Add<UIOptionButton>();
    option.optionMenuType = UIOptionButton::OptionMenuType::Game;
    settings.onClick.Add({&option, &UIOptionButton::OnPressMainButton});
    layout.TweenValueOption = settings.rectTransform();
}

void BuildAimingGuide(GameObject& parent) {
    auto& guide = Fill(parent, "ItemGuide_top").Add<InGameUIBoosterUsingGuide>();
    guide.SpriteMagicHammer = "BoosterHammer";
    guide.SpriteHVBomb = "BoosterCross";
    guide.SpriteRainbowBomb = "BoosterRainbow";

    Image& halo = Picture(guide.gameObject(), "Halo", {.size = {136, 136}});
    halo.color = Theme::kHoney;
    guide.circle = halo.gameObject();
    Breathe(*guide.circle, 1.12f);

    guide.bg = Panel(guide.gameObject(), "Card", {{0, -96}, {636, 168}, Anchor::Top}).gameObject();
    // Without a size the icon keeps that of its picture. The rays take the same centre and anchor
    // but a size of their own, and are built first to lie behind it.
    const Place icon{{92, 4}, {}, Anchor::Left};
    guide.boosterIconShadow = Sunburst(*guide.bg, {icon.at, {140, 140}, icon.anchor});
    guide.boosterIcon = Picture(*guide.bg, "BoosterHammer", icon);
    guide.textGuide = Label(*guide.bg, {}, {{64, 4}, {440, 116}});
    guide.gameObject().SetActive(false);
}

Layout& BuildLayout(GameObject& parent) {
    GameObject& root = Fill(parent, "Portrait");
    Layout& layout = root.Add<Layout>();
    // These two nodes have no size and mark the band left to the board, from 176 below the top to
    // 118 above the bottom. The constants do not follow the widgets, so a taller card or booster
    // row needs them changed too.
    layout.AnchorBoardPositionTop = Node(root, "BoardTop", {{0, -kTopHeight}, {}, Anchor::Top});
    layout.AnchorBoardPositionBottom = Node(root, "BoardBottom", {{0, kBottomHeight}, {}, Anchor::Bottom});

    Continued(Picture(root, "Awning", {{0, -4}, {}, Anchor::Top}));
    BuildGoals(root, layout);
    BuildScore(root, layout);
    BuildMoves(root, layout);
    BuildCounter(root, layout);
    // Built last, so that its card lies over the row along the top.
    BuildAimingGuide(root);
    return layout;
}

void BuildSkipLayer(GameObject& parent, CPanelGameUI& display) {
    Image& layer = Veil(parent, "TouchToSkip", Color::Clear());
    // At another scale a press would resize the whole layer, with the card on it.
    Clickable(layer, {&display, &CPanelGameUI::OnPressTouchToSkipGameEndBonus}).pressedScale = 1;
    GameObject& card = Panel(layer.gameObject(), "Card", {{0, 60}, {400, 116}, Anchor::Bottom}).gameObject();
    GameObject& sign = Picture(card, "RoundOrange", {{56, 2}, {64, 67}, Anchor::Left}).gameObject();
    Picture(sign, "IconSkip", {{1, 3}, {36, 36}});
    Label(card, "HUD_TOUCH_TO_SKIP", {{34, 4}, {270, 64}}, Theme::kHeading);
    display.ObjTouchToSkipEndBonusTime = layer.gameObject();
}

void BuildBoardMask(GameObject& parent, CPanelGameUI& display) {
    display.ObjBGMask = Fill(parent, "BoardMask");
    display.BGMaskCanvasScaler = display.ObjBGMask->Add<CanvasScaler>();
    display.ImageGameMaskBG = Veil(*display.ObjBGMask, "Backdrop", Color::Clear());
    display.ImageBGMask = Veil(*display.ObjBGMask, "Mask", Theme::kPlum);
    display.ImageBGMask->sideFill = SideFill::Colour;  // the board's window in it stays on the screen
    // Neither takes the pointer, so touches go on to what lies beneath even while the mask is
    // shown.
    display.ImageGameMaskBG->raycastTarget = display.ImageBGMask->raycastTarget = false;
    display.ObjBGMask->SetActive(false);
}

void BuildGoalCounter(GameObject& root) {
    // A row keeps its children's own sizes, so the counter must bring one.
    RectTransform::Of(root).SetSize({69, 96});
    auto& counter = root.Add<InGameUICollectBlock>();
    GameObject& holder = Node(root, "Icon", {{0, 12}});
    holder.transform().SetLocalScale(0.84f);
    counter.ImageTarget = Picture(holder, {});
    counter.TextTargetCount = Figure(root, "Count", {{0, -28}, {64, 38}}, Theme::kHeading.Sized(23));
    counter.ObjCheck = Panel(root, "BadgeGreen", {{0, -25}, {46, 36}}).gameObject();
    Picture(*counter.ObjCheck, "IconTick", {{0, 1}, {26, 26}});
    counter.ObjCheck->SetActive(false);
}

void BuildBoosterButton(GameObject& root) {
    auto& booster = root.Add<ButtonBooster>();
    // The face comes first: `bg` is the name it gives to its plate, and the lookup below relies on
    // it.
    BuildBoosterFace(root, "BoosterHammer", Tone::Blue).onClick.Add({&booster, &ButtonBooster::UseBoosterInterface});
    booster.ImageBG = root.Find("bg")->Get<Image>();
    booster.SpriteHammerBG = Toned("Plate", Tone::Blue);
    booster.SpriteHVBombBG = Toned("Plate", Tone::Pink);
    booster.SpriteRainbowBG = Toned("Plate", Tone::Purple);
}

// Pictures are named after their sprite. This renames one and returns its object, so that a child
// can be built on it in the same statement.
GameObject& Named(Image& image, std::string name) {
    image.gameObject().name = std::move(name);
    return image.gameObject();
}

}  // namespace

Button& BuildBoosterFace(GameObject& root, std::string_view icon, Tone tone) {
    RectTransform::Of(root).SetSize({104, 108});
    Image& plate = Picture(root, Toned("Plate", tone), {.size = {112, 116}});
    Named(plate, "bg");
    plate.raycastTarget = true;
    Image& item = Picture(root, icon, {{0, 3}, {88, 88}});
    Named(item, "Item");

    // The count and the plus share one corner. The plus is built later and so lies over the count
    // when both are on.
    const Place corner{{36, -32}, {44, 40}};
    GameObject& count = Named(Panel(root, "BadgeOrange", corner), "Button_number");
    Figure(count, "Text", {{0, 1}, {34, 36}}, Theme::kBold.Sized(20));
    GameObject& buy = Named(Panel(root, "BadgeGreen", corner), "Button_buy");
    Picture(buy, "IconPlus", {{0, 1}, {26, 26}});

    Image& chosen = Picture(root, "Halo", {{0, 2}, {124, 124}});
    chosen.color = Theme::kHoney;
    Picture(Named(chosen, "Eff_Item_use"), "IconCheck", {{36, -32}, {54, 54}}).gameObject().name = "Check";
    chosen.gameObject().SetActive(false);

    Button& button = root.Add<Button>();
    // The plate takes the pointer, but the target graphic is the item, so the button's own effects
    // on its graphic concern the item and not the plate.
    button.targetGraphic = item;
    return button;
}

void BuildGameBackdrop(GameObject& sceneRoot) {
    // BuildGameHud finds this canvas by the path "Backdrop/Canvas" and takes the scaler and the
    // picture from it, so the name and both parts must stay.
    GameObject& canvas = NewStage(sceneRoot, "Backdrop", Layer::Background, CameraDepth::kBackdrop).canvas;
    canvas.Add<CanvasScaler>();
    Backdrop(canvas, "GameBackdrop", Anchor::Center);
}

Camera& BuildGameHud(GameObject& sceneRoot) {
    const Stage stage = NewStage(sceneRoot, "Display", Layer::UIInGame, CameraDepth::kDisplay);
    auto& display = stage.canvas.Add<CPanelGameUI>();
    // Without a backdrop the two fields keep what the component gave them, and the display is
    // built all the same.
    if (const GameObject* backdrop = sceneRoot.Find("Backdrop/Canvas")) {
        display.BGCanvasScaler = backdrop->Get<CanvasScaler>();
        display.ImageGameBG = backdrop->GetInChildren<Image>();
    }
    BuildBoardMask(stage.canvas, display);
    display.varPortrait = BuildLayout(stage.canvas);
    // BuildCounter sets this rectangle, so the layout must be built before it is read.
    display.ObjOptionButton = display.varPortrait->TweenValueOption->gameObject();
    // Comes last to lie over the settings button and the boosters too, so that a press on them
    // skips as well.
    BuildSkipLayer(stage.canvas, display);
    return stage.camera;
}

void RegisterHudTemplates() {
    Templates::Register(kGoalCounterTemplate, BuildGoalCounter);
    Templates::Register("ButtonBooster", BuildBoosterButton);
}

}  // namespace hm
