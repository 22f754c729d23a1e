/*
 * Sends collected goals to the counter: a rescued friend, a candy rolled into a pocket, and a
 * connection object. Each reports its goal with `PrevThrowCollectItem` first and hands over the
 * flying object with `ThrowCollectItem` afterwards. The friend and the connection object leave
 * their cells by this, while the pocket stays for more.
 */
#include "board/blocks/goals/GoalBlocks.h"

#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/render/Layers.h"
#include "play/GameMain.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kFlightDelay = 0.1f;
constexpr float kCheerSeconds = 1;
constexpr float kSwallowSeconds = 1.667f;
constexpr float kArrivalSoundLead = 0.15f;
constexpr float kArrivalSeconds = 0.8f;

// A candy that rolls upwards comes in at the bottom.
Effect EntryEffect(Side direction) {
    if (direction == Side::Top) return Effect::PocketGoalInBottom;
    if (direction == Side::Bottom) return Effect::PocketGoalInTop;
    return direction == Side::Right ? Effect::PocketGoalInLeft : Effect::PocketGoalInRight;
}

}  // namespace

void RescueFriend::Initialize() {
    StandingBlock::Initialize();
    slot->RockCandyRemove();
    aniType = IdleAnimationType::GingermanUnderTile;
}

void RescueFriend::Rescue() {
    if (!std::exchange(destroying, true)) StartRoutine(FlyToCounter());
}

// Without its effects the friend is counted on the spot.
Routine RescueFriend::FlyToCounter() {
    GameMain::main->PrevThrowCollectItem(CollectBlockType::RescueFriend);
    // Only the drawing goes; the block itself must stay until the routine that runs on it has
    // thrown the figure.
    Utils::DisableAllSpriteRenderer(&gameObject());
    Ref<GameObject> figure;
    // The wait depends on the cheering effect: without it `figure` stays null and the throw
    // follows at once.
    if (ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::RescueFriendCrush), Position(), kCheerSeconds)) {
        SoundSFX::Play(SFXIndex::RescueBlockRemove);
        figure = PlaceAt(SpawnStringEffect::GetSpawnEffectObject(Effect::RescueFriendCollect), Position());
        co_await Seconds(kCheerSeconds);
    }
    GameMain::main->ThrowCollectItem(figure.get(), CollectBlockType::RescueFriend, kFlightDelay, nullptr);
    Remove();
}

Routine Pocket::Swallow(Side direction) {
    constexpr CollectBlockType kGoal = CollectBlockType::PocketCandy;
    GameMain::main->PrevThrowCollectItem(kGoal);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(EntryEffect(direction)), Position(), kSwallowSeconds);
    SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);

    const Vec3 counter = CPanelGameUI::Instance().GetCollectObjectGameCameraPosition(kGoal);
    // The flight time sets both the sound and the finishing effect: for a flight of 1 s the sound
    // comes at 0.85 s and the effect at the counter at 1 s.
    const float seconds = GameMain::CalculateThrowingTime(Position(), counter);
    GameObject* candy =
        PlaceAt(SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::PocketCollect), Position());
    SoundSFX::PlayCapDelay(*this, seconds - kArrivalSoundLead, SFXIndex::PocketballReachedTarget);
    GameMain::main->ThrowCollectItem(candy, kGoal, kFlightDelay, &GamePlayingPool());

    co_await Seconds(seconds);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::PocketCollectFinish), counter, kArrivalSeconds);
}

void ConnectionObj::Initialize() {
    StandingBlock::Initialize();
    slot->RockCandyRemove();
}

void ConnectionObj::Rescue() {
    if (destroying) return;
    Utils::SetLayers(gameObject(), Layer::GameEffect);
    // The object itself does the flying, so unlike the friend it only leaves its cell and is not
    // removed here.
    LeaveCell();
    GameMain::main->PrevThrowCollectItem(CollectBlockType::QuorvaneConnect);
    GameMain::main->ThrowCollectItem(&gameObject(), CollectBlockType::QuorvaneConnect, kFlightDelay, nullptr);
}

}  // namespace hm
