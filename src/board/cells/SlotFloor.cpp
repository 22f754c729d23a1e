// The layers under a cell's chip: background, rock candy, jelly and milk.

#include "board/BoardManager.h"
#include "board/cells/RockCandy.h"
#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kJamLeadInSeconds = 1;
constexpr float kJamGrowSeconds = 0.74f;
constexpr Vec3 kJamArcHeight{0, 300, 0};
constexpr Vec3 kJamArcScale{3, 3, 3};

// Indexed by the test switch minus 1: a switch of 3 picks the tray, the one look with its own
// scale and sorting order.
constexpr std::array kEmptyLayerTemplates = {"JellyLayer", "Obstacle_D_Blank", "Obstacle_pastrybag_tray"};
constexpr int kTrayLayer = 3;
constexpr float kTrayScale = 1.1f;
constexpr int kTrayOrder = -150;

GameObject& AddLayer(Slot& cell, std::string_view name) {
    return *AttachTo(&ContentAssistant::main->GetItem(name), cell.gameObject());
}

void SetShown(const Ref<SpriteRenderer>& layer, bool shown) {
    if (layer) layer->SetEnabled(shown);
}

}  // namespace

PerLaunch<bool> Slot::isFirstJellyComplete;
PerLaunch<int> Slot::jellyModeTileTestLogicIndex;

void Slot::FindBackground() { SlotSpriteRenderer = Get<SpriteRenderer>(); }

void Slot::SetSlotBackground(int index) {
    SlotSpriteRenderer->sprite = BoardManager::main->SpritesSlotBackground.at(static_cast<std::size_t>(index));
}

void Slot::GenerateRockCandy(int level) {
    rockCandy = AddLayer(*this, "RockCandy").Get<RockCandy>();
    rockCandy->SetLevel(level);
}

void Slot::RockCandyCrush() {
    // Crush is true only on the hit that takes the last level, so the rescue check doesn't run at
    // the hits before it.
    if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
    if (rockCandy) rockCandy->Remove();
}

bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->level > 0; }

void Slot::GenerateJellyLayer() {
    JellyLayer = AddLayer(*this, "JellyLayer").Get<SpriteRenderer>();
    // The layer is made hidden and waits for painting; SetShown ignores cells that never got one.
    SetShown(JellyLayer, false);
}

bool Slot::CanPaintJelly() const {
    return !isRailRoad && !IsPaintedJelly && MapData::main->target == GoalTarget::Jelly;
}

void Slot::PaintJelly(bool decreaseCollect) {
    if (!CanPaintJelly()) return;
    // Set before the delay, not after it: a second call during the wait fails CanPaintJelly and
    // can't count the goal twice.
    IsPaintedJelly = true;
    // The pending count drops too: a last move must not lose while only other goals are still in the air.
    if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, true);

    if (GameObject* splash = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JellyLayerMake)) {
        splash->ForEachInChildren<SpriteRenderer>(true,
                                                  [](auto& sprite) { sprite.sortingLayer = SortingLayer::Default; });
        AttachTo(splash, gameObject());
        // The splash goes back to its pool after the same delay that reveals the layer, so one
        // takes over from the other.
        GameEffectPool().Despawn(*splash, delayPaintJellyTime);
    }
    SoundSFX::PlayCap(SFXIndex::JellyMake);
    StartRoutine(delayPaintJelly());
}

Routine Slot::delayPaintJelly() {
    co_await Seconds(delayPaintJellyTime);
    SetShown(JellyLayer, true);
}

void Slot::PaintJellyFirst() {
    if (!CanPaintJelly()) return;
    IsPaintedJelly = true;
    ShowFirstJelly();
}

void Slot::ShowFirstJelly() {
    SetShown(JellyLayer, true);
    if (Camera* camera = Camera::Main()) camera->depth = 0;
    // The flag is shared by all cells, so the first one shown opens the gate for the whole board.
    isFirstJellyComplete = true;
}

// With a jam object the routine takes 1 s of lead-in, 0.74 s of growing and, at the default speed
// of 1.5, about 0.67 s of flight, some 2.4 s in all. Without one, the jelly shows right after the
// lead-in.
Routine Slot::delayPaintJellyFirst() {
    co_await Seconds(kJamLeadInSeconds);
    SoundSFX::Play(SFXIndex::JellyMake);

    const Vec3 from = BoardManager::main->slotGroup->transform().Position();
    const Vec3 to = transform().Position();
    const Ref<GameObject> jam =
        PlaceAt(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JamShootPurple), from);
    if (jam) {
        jam->transform().SetLocalScale(0);
        Tweens::Scale(*jam, 1, kJamGrowSeconds).SetEase(Ease::OutBack);
        co_await Seconds(kJamGrowSeconds);
    }
    // t grows by frame time times speed, so the flight lasts about 1 / jellyEffectSpeed seconds at
    // any frame rate. The jam is tested again after each wait, since it may be gone by then.
    for (float t = 0; jam && t < 1; t += Time::Delta() * jellyEffectSpeed) {
        jam->transform().SetPosition(Utils::Bezier(t, from, to + kJamArcHeight, to));
        // The middle point of the curve only pulls at it: halfway the scale is 0.25 * 1 + 0.5 * 3
        // + 0.25 * 1 = 2, not 3.
        jam->transform().SetLocalScale(Utils::Bezier(t, Vec3(1), kJamArcScale, Vec3(1)));
        co_await NextFrame();
    }
    if (jam) GameEffectPool().Despawn(*jam);
    SoundSFX::Play(SFXIndex::JamDrop);
    ShowFirstJelly();
}

void Slot::GenerateEmptyLayer() {
    const int look = jellyModeTileTestLogicIndex;
    // Any other value leaves EmptyLayer unset, which SetShown takes as nothing to do.
    if (look < 1 || look > kTrayLayer) return;
    GameObject& layer = AddLayer(*this, kEmptyLayerTemplates[static_cast<std::size_t>(look - 1)]);
    EmptyLayer = layer.GetInChildren<SpriteRenderer>();
    if (look == kTrayLayer) {
        layer.transform().SetLocalScale(kTrayScale);
        EmptyLayer->sortingOrder = kTrayOrder;
    }
    DisableEmptyLayer();
}

void Slot::EnableEmptyLayer() { SetShown(EmptyLayer, true); }
void Slot::DisableEmptyLayer() { SetShown(EmptyLayer, false); }

void Slot::FillMilkTile() {
    SetShown(MilkLayer, true);
    if (MilkLayer && MilkLayer->gameObject().ChildCount() > 0) MilkLayer->gameObject().Child(0).SetActive(true);
}

void Slot::InvokeBubbleEffectDespawn() {
    int& count = GameMain::main->fillingMilkEffectCount;
    // Held at 0, so an extra call can't take the shared count below it.
    count = std::max(0, count - 1);
}

}  // namespace hm
