/*
 * Runs the turn of two birds that trade places with neighbouring chips, and the meal of the
 * magical one. A hop picks a neighbour, hides the body, plays a flying effect while the chip
 * slides the other way, and only then exchanges the contents of the two cells. Marks on the chips
 * keep the birds apart: `isLockOnCrowMove` lasts as long as a hop, and `targetAttakMagicCrow`
 * names the eater. A hit can arrive during a hop or a meal, so `destroying` decides whether the
 * body comes back.
 */
#include "board/blocks/acting/Crow.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/BoardPools.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using CrowEffect = SpawnStringGamePlayingType;

constexpr float kHitSeconds = 0.583f;
constexpr float kFlightDelay = 0.1f;
constexpr Vec3 kEscape{-BoardManager::slotoffset, BoardManager::slotoffset, 0};

constexpr float kCastSeconds = 1.117f;
constexpr float kSpellSeconds = 0.667f;
// The stages of a magical crow's meal, one after the other.
constexpr float kUntilSpellSound = 0.26f;
constexpr float kUntilSpellShows = 0.34f;
constexpr float kUntilPreyGoes = 0.1f;
// The four waits add up to 1.1 s, so the body is back 0.017 s before the casting effect's 1.117 s
// are over.
constexpr float kUntilBodyReturns = 0.4f;

GameObject* ShowCrowEffect(CrowEffect type, Vec3 position, float seconds) {
    return ShowEffect(SpawnStringGamePlaying::GetSpawnObject(type), position, seconds, GamePlayingPool());
}

bool IsFree(const Chip& chip) { return !chip.isLockOnCrowMove; }

bool IsFreeAndNoPrey(const Chip& chip) { return IsFree(chip) && !chip.targetAttakMagicCrow; }

// A number chocolate is spared with the plain chips: were it eaten, the next number would never open.
bool IsPrey(const Chip& chip) {
    // A chip locked by another bird's hop still counts as prey, since a meal follows the chip
    // wherever it goes.
    return !chip.targetAttakMagicCrow && chip.chipType != ChipType::SimpleChip &&
           chip.chipType != ChipType::BringDown && chip.chipType != ChipType::NumberChocolate;
}

// For a bird that no goal wants any more.
void FlyOff(GameObject& bird) {
    bird.ForEachInChildren<SpriteRenderer>(false, [](SpriteRenderer& sprite) { Tweens::Fade(sprite, 0, kHitSeconds); });
    Tweens::LocalMove(bird, bird.transform().LocalPosition() + kEscape, kHitSeconds).SetEase(Ease::Linear);
    GameMain::main->StartRoutine(Utils::LookAtTarget(bird, kHitSeconds));
}

}  // namespace

Crow::Crow()
    : Crow({IBlockType::Crow, CollectBlockType::Crow, IdleAnimationType::Crow, CrowEffect::CrowMove,
            CrowEffect::CrowBeAttacked, CrowEffect::CrowRemove, 0.9f, 0.0833f}) {}

Crow::Crow(const Breed& breed) : StandingBlock(breed.kind, {.hammer = true, .lineCross = true}), breed_(breed) {}

void Crow::Initialize() {
    StandingBlock::Initialize();
    aniType = breed_.idle;
}

void Crow::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (destroying || !TakeHitOfEvent()) return;
    destroying = true;
    StartRoutine(RemoveCrow());
}

Routine Crow::RemoveCrow() {
    // It leaves the list before the wait, so whoever walks the list during those 0.583 s no longer
    // finds a bird that is going.
    std::erase_if(BoardManager::main->listCrowBlock, [this](const Ref<Crow>& crow) { return crow == this; });
    SoundSFX::PlayCap(SFXIndex::CrowHit);
    GameMain::main->PrevThrowCollectItem(breed_.goal);
    ShowBody(false);
    ShowCrowEffect(breed_.hitEffect, Position(), kHitSeconds);

    co_await Seconds(kHitSeconds);

    FlyToCounter();
    Remove();
}

void Crow::FlyToCounter() const {
    GameObject* bird = PlaceAt(SpawnStringGamePlaying::GetSpawnObject(breed_.flightEffect), Position());
    const bool isWanted = GameMain::main->countOfEachTargetCount[breed_.goal] != 0;
    if (bird) Utils::SetLayers(*bird, Layer::GameEffect);
    if (bird && !isWanted) FlyOff(*bird);
    SoundSFX::PlayCap(isWanted ? SFXIndex::CrowFly : SFXIndex::CrowFlyShort);
    GameMain::main->ThrowCollectItem(bird, breed_.goal, kFlightDelay, &GamePlayingPool());
}

Routine Crow::DoMoveCrow() { return Hop(IsFree); }

Slot* Crow::ChooseNeighbour(ChipTest isWanted) {
    std::vector<Side> sides;
    for (const Side side : Utils::straightSides) {
        const Slot* cell = BoardManager::main->GetNearSlot(slot->x, slot->y, side);
        if (cell && !cell->block && cell->GetChip() && isWanted(*cell->GetChip())) sides.push_back(side);
    }
    if (sides.empty()) return nullptr;

    const Side side = sides[std::size_t(Random::Below(int(sides.size())))];
    if (side == Side::Right || side == Side::Left) dir = side;
    // Up and down leave `dir` alone: after a step right, a step up still shows the bird mirrored,
    // at x scale -0.9 for the plain crow. Until the first sideways choice `dir` is Null and the
    // scale stays as the template has it.
    if (dir != Side::Null) ObjHide->transform().SetLocalScale(Facing(breed_.bodyScale));
    return BoardManager::main->GetNearSlot(slot->x, slot->y, side);
}

Routine Crow::Hop(ChipTest isWanted) {
    const Ref<Slot> target = ChooseNeighbour(isWanted);
    if (!target) co_return;
    const Ref<Chip> chip = target->GetChip();
    // The lock makes other birds' hops refuse this chip until the slide is over; it is released
    // below whether or not the exchange happens.
    chip->isLockOnCrowMove = true;
    ShowBody(false);
    ShowHop(target->transform().Position());
    const Tween slide =
        Tweens::Move(chip->gameObject(), slot->transform().Position(), GameMain::CrowMovingTime).SetEase(Ease::Linear);

    co_await Seconds(GameMain::CrowMovingTime);

    // The tween must not move the chip any more once its final position is set.
    slide.Kill();
    chip->isLockOnCrowMove = false;
    // The cell may have got a block or another chip during the wait. Then nothing is exchanged and
    // the bird shows up again where it started.
    if (!target->block && chip == target->GetChip()) ChangePlacesWith(*target, *chip);
    ShowBody(!destroying);
}

void Crow::ShowHop(Vec3 target) const {
    SoundSFX::PlayCap(SFXIndex::CrowMove);
    GameObject* bird = ShowCrowEffect(breed_.hopEffect, Position(), GameMain::CrowMovingTime);
    if (!bird) return;
    bird->transform().SetLocalScale(Facing(1));
    // Delay and movement together fill CrowMovingTime, so the bird lands just as its effect ends,
    // with the plain crow's 0.0833 s take-off or without.
    Tweens::Move(*bird, target, GameMain::CrowMovingTime - breed_.takeOffDelay)
        .SetDelay(breed_.takeOffDelay)
        .SetEase(Ease::Linear);
}

void Crow::ChangePlacesWith(Slot& target, Chip& chip) {
    // Kept by reference, because `slot` is pointed at the other cell further down.
    Slot& home = *slot;
    home.SetBlock(nullptr);
    home.SetChip(&chip);
    // The old cell takes over the target's gravity flag, and the target, now under a bird, loses
    // its own.
    home.gravity = std::exchange(target.gravity, false);
    chip.transform().SetPosition(home.transform().Position());

    slot = target;
    target.SetBlock(this);
    transform().SetPosition(target.transform().Position());
}

void Crow::ShowBody(bool shown) const { ObjHide->SetActive(shown); }

Vec3 Crow::Facing(float scale) const { return {dir == Side::Right ? -scale : scale, scale, scale}; }

MagicalCrow::MagicalCrow()
    : Crow({IBlockType::MagicalCrow, CollectBlockType::MagicalCrow, IdleAnimationType::MagicalCrow,
            CrowEffect::MagicalCrowMove, CrowEffect::MagicalCrowBeAttacked, CrowEffect::MagicalCrowRemove, 0.8f, 0}) {}

// The plain crows' turn finds the magical ones too.
void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) {
    if (type != IdleAnimationType::Crow) Crow::PlayIdleAnimation(type, prop);
}

// It hops a frame late, so that every other magical crow has chosen its prey by then.
Routine MagicalCrow::DoMoveCrow() {
    const Ref<Slot> target = ChooseNeighbour(IsPrey);
    if (target) {
        co_await Eat(target);
        co_return;
    }
    co_await NextFrame();
    co_await Hop(IsFreeAndNoPrey);
}

Routine MagicalCrow::DoMoveNormal() {
    co_await Hop(IsFreeAndNoPrey);
    const Ref<Slot> target = ChooseNeighbour(IsPrey);
    if (target) co_await Eat(target);
}

// It keeps its eye on the chip and not the cell, since a plain crow may change places with the prey meanwhile.
Routine MagicalCrow::Eat(Ref<Slot> target) {
    const Ref<Chip> prey = target->GetChip();
    ++GameMain::main->magicalCrowHitCount;
    // The claim stops other magical crows from eating or moving this chip, but a plain crow's test
    // does not look at it.
    prey->targetAttakMagicCrow = this;
    ShowBody(false);
    GameObject* cast = ShowCrowEffect(CrowEffect::MagicalCrowAttack, Position(), kCastSeconds);
    if (cast) cast->transform().SetLocalScale(Facing(breed_.bodyScale));

    co_await Seconds(kUntilSpellSound);
    SoundSFX::PlayCap(SFXIndex::CrowBoomBlock);
    co_await Seconds(kUntilSpellShows);
    ShowCrowEffect(CrowEffect::MagicalCrowAttackedBlock, prey->transform().Position(), kSpellSeconds);
    co_await Seconds(kUntilPreyGoes);
    // The prey goes only if the claim is still this bird's own and the chip still lies in a cell;
    // otherwise the meal ends without a catch.
    if (prey->targetAttakMagicCrow == this && prey->GetSlot()) prey->HideChip(true);
    co_await Seconds(kUntilBodyReturns);
    ShowBody(!destroying);
}

}  // namespace hm
