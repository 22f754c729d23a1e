/*
 * Builds the first scene and the objects that outlast it: the managers, the popup layer, the coin
 * bar and the overlays. BuildLastingObjects fixes the order, since later steps need what earlier
 * ones return: the UIManager goes into the coin bar and receives the loading veil, and the scene
 * manager receives the fade. Popups, coin bar and overlays get a stage each, with its own camera,
 * so camera depth decides which covers which. Popups and flying coins are not built here but
 * registered as templates and referred to by name.
 */
#include "analytics/AppEventManager.h"
#include "analytics/services/LogReporterToParse.h"
#include "analytics/services/LuCrossPromotion.h"
#include "content/Content.h"
#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/profile/UpdateCoin.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IRVManager.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/SceneFirstLoad.h"
#include "frame/tables/GameDataLoadManager.h"
#include "frame/tables/ServerDataTable.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/render/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/UIManager.h"
#include "ui/banners/BannerManager.h"
#include "ui/overlays/UIModalLoading.h"
#include "ui/overlays/UIOverlayEffectManager.h"
#include "ui/overlays/UISceneLoading.h"
#include "ui/popups/PopupList.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using namespace Ui;

constexpr const char* kPopupListTemplate = "PopupList";
constexpr const char* kFlyingCoinTemplate = "FlyingCoin";

void BuildPopupList(GameObject& root) {
    PopupList& list = root.Add<PopupList>();
    // Kinds without a registered template are skipped, so the list offers just what can be built.
    // The test runs when the list is built, which means popups must be registered before that.
    // Type and name go in together, because the two lists share their index.
    for (int kind = 0; kind < int(PopupType::Max); ++kind) {
        std::string name = PopupTemplateName(PopupType(kind));
        if (!Templates::Has(name)) continue;
        list.listPopupType.push_back(PopupType(kind));
        list.listPopupObject.push_back(std::move(name));
    }
}

void BuildPopupLayer(GameObject& parent, const LastingLayers& layers) {
    const Stage stage = NewStage(parent, "Popups", Layer::Popup, CameraDepth::kPopups);
    GameObject& group = Fill(stage.canvas, "PopupGroup");
    // Spread over the whole canvas, the blocker catches presses meant for what lies behind. Its
    // own action is empty; PopupManager receives the button below and can react to it.
    Button& blocker = Clickable(Veil(group, "Blocker", Theme::kShade), {});
    // A press on the shade should not look like a press on a button, so neither colour nor size
    // changes.
    blocker.transition = Transition::None;
    blocker.pressedScale = 1;
    // The display fades out along the top, where the coin bar stands over it.
    if (layers.shadeUnderCoinBar) {
        // Centred 120 below the top edge with a height of 240, so it covers exactly the top 240.
        // The aspect is released to let it take the given size.
        Image& dusk = Picture(blocker.gameObject(), "TopShade", {{0, -120}, {640, 240}, Anchor::Top});
        dusk.preserveAspect = false;
        dusk.color = Theme::kShade.WithAlpha(1);
        dusk.sideFill = SideFill::Mirrored;
    }

    PopupManager& popups = parent.AddChild("PopupManager").Add<PopupManager>();
    popups.PopupListTemplate = kPopupListTemplate;
    popups.PopupCamera = stage.camera;
    popups.ParentPopupGroup = group;
    popups.ObjBackBlocking = blocker.gameObject();
    popups.EventTriggerBackBlocking = blocker;

    BannerManager& banners = parent.AddChild("BannerManager").Add<BannerManager>();
    banners.BannerListTemplate = kBannerListTemplate;
    // Banners share the group of the popups and are therefore drawn by the same camera.
    banners.ParentPopupGroup = group;
}

// The whole bar is the button, and its pivot lies where the coins' landing place is counted from.
void BuildCoinBar(GameObject& parent, UIManager& ui) {
    constexpr Vec2 kSize{216, 50}, kCoinCentre{8, 27};
    const Stage stage = NewStage(parent, "CoinBar", Layer::CoinBar, CameraDepth::kCoinBar);
    Image& pill = Panel(stage.canvas, "Pill", {{160, -46}, kSize, Anchor::TopLeft});
    // A pivot is a share of the size, counted from the bottom left. Taking the landing offset from
    // the coin's centre puts that centre exactly kCoinLanding away from the pivot. With a landing
    // of zero it would be 8/216 and 27/50, the coin's centre itself.
    pill.rectTransform().SetPivot((kCoinCentre - UIManager::kCoinLanding) / kSize);
    GameObject& bar = pill.gameObject();
    bar.name = "AddCoins";
    // The button is looked up at the press, since it does not exist yet while this action is being
    // made for it.
    Button& button = Clickable(pill, {&ui, [&ui, &bar] { ui.OnPopupShopCoin(*bar.Get<Button>()); }});
    button.transition = Transition::None;

    Picture(bar, "Coin", {kCoinCentre, {66, 66}, Anchor::BottomLeft});
    // No text is set here; the UpdateCoin component on the same object is there for the amount.
    Figure(bar, "Coins", {{-2, 1}, {128, 46}}, Theme::kBold.Sized(25)).gameObject().Add<UpdateCoin>();
    GameObject& plus = Picture(bar, "RoundGreen", {{-14, -1}, {56, 59}, Anchor::Right}).gameObject();
    Picture(plus, "IconPlus", {{0, 3}, {32, 32}});

    Image& tag = Panel(bar, "BadgePink", {{22, -30}, {88, 32}, Anchor::Right});
    tag.borderScale = 0.75f;
    tag.transform().SetLocalAngle(8);
    Label(tag.gameObject(), "COIN_BAR_FREE", {{0, 1}, {70, 28}}, Theme::kBold.Sized(18));

    ui.CoinCurrencyCamera = stage.camera;
    ui.ObjFreeCoinTag = tag.gameObject();
    // Comes last, when the camera and the tag are already in place.
    ui.HideCoinCurrentMenuLayer();
}

UIModalLoading& BuildLoadingVeil(GameObject& canvas) {
    GameObject& veil = Veil(canvas, "LoadingVeil", Theme::kShade).gameObject();
    Picture(veil, "Glow", {.size = {260, 260}}).color = Theme::kBerry.WithAlpha(0.6f);
    // Whole turns at an even pace, repeated forever, show no seam between two rounds.
    Picture(veil, "Peppermint", {.size = {110, 110}}).gameObject().Add<TweenAnimation>([](GameObject& sweet) {
        return Tweens::RotateBy(sweet, -360, 1.2f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    });
    UIModalLoading& loading = veil.Add<UIModalLoading>();
    // The group covers the veil with its glow and sweet, so they can fade as one. The veil starts
    // inactive and waits to be called for.
    loading.PanelObject = veil.Add<CanvasGroup>();
    veil.SetActive(false);
    return loading;
}

UISceneLoading& BuildSceneFade(GameObject& canvas) {
    UISceneLoading& fade = Fill(canvas, "SceneFade").Add<UISceneLoading>();
    fade.ImageColorFade = Veil(fade.gameObject(), "Color", Color::Black());
    // The list holds one group, on the colour image itself. Unlike the loading veil, the fade is
    // left active here.
    fade.PanelsGroupChangeEffect = {fade.ImageColorFade->gameObject().Add<CanvasGroup>()};
    return fade;
}

void BuildCelebrationLayer(GameObject& canvas) {
    auto& celebrations = Fill(canvas, "Celebrations").Add<UIOverlayEffectManager>();
    celebrations.posParent = Node(celebrations.gameObject(), "Centre");
    celebrations.RibbonFireworksTemplate = kFireworksTemplate;
}

UIManager& BuildInterfaceRoot(GameObject& parent) {
    UIManager& ui = parent.AddChild("UIManager").Add<UIManager>();
    ui.FlyingCoinTemplate = kFlyingCoinTemplate;
    ui.SpriteRewardItemType = {"Coins2",       "BoosterHammer", "BoosterCross", "BoosterRainbow", "BoosterLineH",
                               "BoosterLineV", "BoosterMoves",  "BoosterLineH", "BoosterBomb",    "BoosterShuffle"};
    ui.SpriteBoosterMagicHammer = "BoosterHammer";
    ui.SpriteBoosterHVBomb = "BoosterCross";
    ui.SpriteBoosterRainbow = "BoosterRainbow";
    return ui;
}

void BuildBootScene(GameObject& root) {
    // The managers must exist before SceneFirstLoad is added.
    BuildLastingObjects(root);
    root.AddChild("CrossPromotion").Add<LuCrossPromotionDemo>();
    root.AddChild("SceneFirstLoad").Add<SceneFirstLoad>();
}

}  // namespace

void BuildLastingObjects(GameObject& parent, LastingLayers layers) {
    LogReporterToParse::instance();       // first, so that it hears of whatever goes wrong from here on
    LocalizingStringManager::Instance();  // on an object of its own, awake in time for the labels below

    GameObject& managers = parent.AddChild("Managers");
    SceneControlManager& scenes = managers.Add<SceneControlManager>();
    managers.Add<ServerDataTable>();
    managers.Add<GameDataLoadManager>();
    managers.Add<PlayerDataManager>();
    managers.Add<SaveLocalTable>();
    managers.Add<AppEventManager>();
    managers.Add<IAPManager>();
    managers.Add<IRVManager>();

    // The UIManager comes before the layers because BuildCoinBar stores its camera and tag in it
    // and hides the bar through it.
    UIManager& ui = BuildInterfaceRoot(parent);
    BuildPopupLayer(parent, layers);
    BuildCoinBar(parent, ui);
    // The three overlays share one canvas, where later siblings lie on top: the loading veil
    // covers the celebrations, and the scene fade covers both.
    GameObject& overlays = NewStage(parent, "Overlays", Layer::Overlay, CameraDepth::kOverlays).canvas;
    BuildCelebrationLayer(overlays);
    ui.modalLoading = BuildLoadingVeil(overlays);
    scenes.sceneChangeLoading = BuildSceneFade(overlays);
}

void RegisterBootScene() {
    Scenes::Register(kBootScene, BuildBootScene);
    Templates::Register(kPopupListTemplate, BuildPopupList);
    Templates::Register(kFlyingCoinTemplate, [](GameObject& root) {
        // The result is dropped; the call is made so that the root has a RectTransform before the
        // picture is placed under it.
        RectTransform::Of(root);
        Picture(root, "Coin");
    });
}

}  // namespace hm
