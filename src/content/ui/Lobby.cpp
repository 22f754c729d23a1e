/*
 * Builds the lobby: a scrolling map of level balls between a far and a near shore. BuildLobby adds
 * the SceneLobby component first, because the later steps store the scroll view, the list, the
 * wheel and the banner in its fields. The backdrop, the map and the shores are made from back to
 * front, so the shores lie over the rows that scroll past. The rows themselves are not made here:
 * the recycling list gets a template's name, under which BuildRow is registered.
 */
#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "frame/scenes/LobbyManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/render/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "ui/lobby/UILevelBall.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/ScrollWidgets.h"

namespace hm {
namespace {

using namespace Ui;

constexpr const char* kRowTemplate = "LevelBallRow";
constexpr float kMapTop = 322;  // just below the far shore

// These follow the walk in the picture "MapWalk".
constexpr std::array<Vec2, SceneLobby::kLevelsPerRow> kBallPlaces{{{-216, 8}, {-72, -14}, {72, 8}, {216, -14}}};

// Renames the picture's object after the state it stands for, so that code can look for the state
// without knowing the sprite.
GameObject& BallLook(GameObject& ball, std::string name, std::string_view sprite) {
    GameObject& look = Picture(ball, sprite).gameObject();
    look.name = std::move(name);
    return look;
}

// The pointer hops a few times and then rests, so that an idle lobby draws nothing.
void BuildCurrentLook(GameObject& ball) {
    GameObject& current = Node(ball, "Current");
    Picture(current, "Glow", {{0, 12}, {190, 190}}).color = Theme::kHoney;
    Picture(current, "BallCurrent");
    // Ten yoyo legs of 0.35 seconds make five hops from 68 to 78 and back, 3.5 seconds in all. The
    // number is even, so the pointer comes to rest where it started; an odd one would leave it
    // raised.
    Picture(current, "MapPointer", {{0, 68}}).gameObject().Add<TweenAnimation>([](GameObject& pointer) {
        return Tweens::LocalMoveY(pointer, 78, 0.35f).SetEase(Ease::InOutSine).SetLoops(10, LoopType::Yoyo);
    });
}

void BuildBall(GameObject& ball) {
    RectTransform::Of(ball).SetSize({112, 120});
    // Draws nothing, but gives the button one tap area of 112 by 120, whichever of the looks is
    // showing.
    Image& area = ball.Add<Image>();
    area.color = Color::Clear();
    Clickable(area, {&ball.Add<UILevelBallButtonEvent>(), &UILevelBallButtonEvent::OnPressLevelBallButton});

    Picture(BallLook(ball, "Cleared", "BallCleared"), "IconCheck", {{32, -22}, {38, 38}});
    Picture(BallLook(ball, "Disabled", "BallLocked"), "IconLock", {{32, -20}, {36, 36}});
    BuildCurrentLook(ball);
    Figure(ball, "TextLevel", {{0, 14}, {70, 56}}, Theme::kBold.Sized(32));
    Picture(ball, "Gift", {{-38, -20}, {50, 50}}).gameObject().name = "RewardBox";
    Picture(ball, "Wheel", {{-38, -20}, {50, 50}}).gameObject().name = "SeasonEvent";
    // Gets no references from here, so the names given to the children above are its link to them.
    // It is added when they all exist, and BuildRow fetches it straight afterwards.
    ball.Add<UILevelBall>();
}

void BuildRow(GameObject& row) {
    RectTransform::Of(row);
    auto& list = row.Add<UILevelBallList>();
    list.ObjTrailIn = Picture(row, "MapReturn", {{0, 52}}).gameObject();
    Picture(row, "MapWalk", {{0, -28}});
    // The balls enter the list from left to right, 144 apart. `kBallPlaces` is sized by
    // `kLevelsPerRow`: if that number grows and no places are added, the extra balls land on the
    // row's middle at {0, 0}.
    for (const Vec2& at : kBallPlaces) {
        GameObject& ball = Node(row, "Ball", {at});
        BuildBall(ball);
        list._levelBall.emplace_back(ball.Get<UILevelBall>());
    }
}

void BuildMap(GameObject& canvas, SceneLobby& lobby) {
    GameObject& panel = Fill(canvas, "LevelMap", {.top = kMapTop});
    GameObject& viewport = Veil(panel, "Viewport", Color::Clear()).gameObject();
    viewport.Add<RectMask>();
    GameObject& content = Node(viewport, "Rows");
    // Pinned to the top edge and as wide as the viewport, so added height extends the map
    // downwards and the first row keeps its place.
    RectTransform::Of(content).SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);

    ScrollRect& scroll = panel.Add<ScrollRect>();
    scroll.viewport = RectTransform::Of(viewport);
    scroll.content = RectTransform::Of(content);
    panel.Add<PlayScrollSound>();
    RecyclingList& list = panel.Add<RecyclingList>();
    list.rowTemplate = kRowTemplate;
    list.rowHeight = SceneLobby::kRowHeight;
    list.paddingTop = 64;
    // The map runs down to the canvas's lower edge, where the play button reaches up to 72 + 108 /
    // 2 = 126. A padding of 130 lets the last row scroll clear of it.
    list.paddingBottom = 130;
    Continued(Picture(panel, "LakeMist", {.anchor = Anchor::Top}));

    lobby.LevelBallScrollRect = scroll;
    lobby.RTLevelBallScrollPanel = RectTransform::Of(panel);
    lobby.scrollView = list;
    lobby.ObjScrollItems = content;
}

void BuildFarShore(GameObject& canvas) {
    Picture(canvas, "SweetShop", {{-145, -206}, {290, 213}, Anchor::TopRight});
    Picture(canvas, "Logo", {{222, -146}, {420, 114}, Anchor::TopLeft});

    Button& settings =
        RoundButton(canvas, "Settings", "IconGear", Tone::Purple, {{-50, -50}, {}, Anchor::TopRight}, {});
    // The button is made with an empty handler, because its handler's component sits on the
    // button's own object and can be added only once that exists.
    settings.onClick.Add({&settings.gameObject().Add<UIOptionButton>(), &UIOptionButton::OnPressMainButton});
}

void BuildNearShore(GameObject& canvas, SceneLobby& lobby) {
    Continued(Picture(canvas, "NearShore", {{0, 115}, {}, Anchor::Bottom}), "NearShoreBeside");
    Node(canvas, "Bank", {{0, 48}, {640, 96}, Anchor::Bottom}).Add<Image>().color = Color::Clear();
    TextButton(canvas, "Play", {"BUTTON_PLAY", Tone::Green, "IconPlay"}, {{0, 72}, {310, 108}, Anchor::Bottom},
               &LobbyManager::OnPressStartLevel);

    Image& wheel = Picture(canvas, "Wheel", {{80, 88}, {116, 116}, Anchor::BottomLeft});
    Clickable(wheel, &SceneLobby::OnPressDailySpin);
    lobby.ObjDailyBonusButton = wheel.gameObject();
    wheel.gameObject().name = "DailySpin";
    GameObject& tag = Panel(wheel.gameObject(), "BadgePink", {{0, -54}, {144, 40}}).gameObject();
    Label(tag, "LOBBY_DAILY_SPIN", {{0, 1}, {120, 30}}, Theme::kBold.Sized(19));
}

void BuildLobby(GameObject& root) {
    SceneLobby& lobby = root.Add<SceneLobby>();
    root.Add<LobbyManager>();
    GameObject& canvas = NewStage(root, "Stage", Layer::UI, CameraDepth::kLobby).canvas;
    Backdrop(canvas, "LobbyBackdrop", Anchor::Top);
    BuildMap(canvas, lobby);
    BuildFarShore(canvas);
    BuildNearShore(canvas, lobby);
    lobby.LuCPBannerListItem = BuildPromotionBanner(canvas);
}

}  // namespace

void RegisterLobby() {
    Scenes::Register("Lobby", BuildLobby);
    // Rows do not use this entry, since BuildRow calls BuildBall directly; it offers the same ball
    // by name.
    Templates::Register("LevelBall", BuildBall);
    Templates::Register(kRowTemplate, BuildRow);
}

}  // namespace hm
