/*
 * Runs the player's swap as a coroutine and gives chips their other special motions. SwapTwoItem
 * passes MaySwap, then BeginSwap opens the turn and Travel slides the chips along opposite arcs.
 * After that the pair either fires as a combination, or is seated in the exchanged cells and
 * tested for a match, and a swap without one is played backwards and undone. GameMain's animate
 * counter and swaping_ are raised together in BeginSwap and lowered together in EndSwap, so each
 * way out of the routine has to pass through EndSwap exactly once. The static methods need no
 * instance and stay outside this protocol.
 */
#include "play/AnimationAssistant.h"

#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotForChip.h"
#include "board/chips/Chip.h"
#include "board/chips/Lightning.h"
#include "board/combinations/BombMixEffect.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kArcHeight = 0.2f;
// About half a turn in radians, so the sine bulge starts at 0, peaks at kArcHeight halfway and is
// back near 0 on arrival.
constexpr float kArcAngle = 3.14f;
constexpr float kShakeDegrees = 10;
constexpr float kShakeLeanSeconds = 0.05f;
constexpr float kShakeSwingSeconds = 0.06f;
constexpr int kShakeSwings = 7;
constexpr float kTeleportScaleSpeed = 10;
constexpr float kTeleportArrivalScale = 0.2f;
constexpr int kLightningBends = 5;

bool IsFreeToSwap(const Chip* chip) {
    const Slot* cell = chip ? chip->GetSlot() : nullptr;
    return cell && !cell->GetBlock() && !cell->IsControlLock && chip->chipType != ChipType::MouseChip;
}

void StampAsMoved(Chip& a, Chip& b) { a.movementID = b.movementID = GameMain::main->GetMovementID(); }

// Analytics want to know whether a level's first swap is the one that its tutorial shows.
void NoteTutorialSwap(const Slot& a, const Slot& b) {
    // The count still equals the level's own until a move is spent. A swap that was undone spends
    // none, so the next attempt overwrites the mark: 0 for no tutorial, 1 for the tutorial's swap,
    // -1 for another.
    if (GameMain::main->moveCount != MapData::main->moveCount) return;
    const MapBoardData& data = *BoardManager::main->boardData;
    int& mark = AppEventManager::m_TempBox->didAreaTutorialPlay;
    mark = 0;
    if (data.HasTutorial()) mark = data.IsTutorialSwap({a.x, a.y}, {b.x, b.y}) ? 1 : -1;
}

// The colour that a combination works on, and its second one.
std::pair<int, int> CombinationColors(const Chip& a, const Chip& b) {
    const bool aIsRainbow = a.chipType == ChipType::RainbowBomb, bIsRainbow = b.chipType == ChipType::RainbowBomb;
    const bool hasCandy = a.chipType == ChipType::CandyChip || b.chipType == ChipType::CandyChip;
    // With exactly one rainbow bomb, the other chip's colour leads. Failing that, a pair with a
    // candy chip is led by the higher id: ids 2 and 4 give (4, 2) whichever was dragged. Otherwise
    // `a` leads.
    const bool bLeads = aIsRainbow != bIsRainbow ? aIsRainbow : hasCandy && b.id > a.id;
    return bLeads ? std::pair(b.id, a.id) : std::pair(a.id, b.id);
}

bool IsInMatch(const Slot& cell) {
    // No result at all counts as no match, as does one whose two counts add up to 0.
    const auto match = cell.slotForChip->MatchAnaliz();
    return match && match->count + match->boxCombinationCount > 0;
}

// The bolt starts at the chip's present cell, so it has to be created before SetChip hands the
// chip to the target.
Lightning* Hop(Chip& chip, Slot& target) {
    const Color tint = BoardManager::IsInvalidChipID(chip.id) ? Chip::colors[std::size_t(chip.id)] : Color::White();
    Lightning* bolt =
        Lightning::CreateLightning(kLightningBends, chip.GetSlot()->gameObject(), target.gameObject(), tint);
    target.SetChip(&chip);
    chip.transform().SetPosition(target.transform().Position());
    return bolt;
}

}  // namespace

// `a` is the chip that was dragged. The cells and positions are those from before the swap.
struct AnimationAssistant::Swap {
    Ref<Chip> a, b;
    Side swapDirection;
    // Members are initialised in the order of declaration: the cells need the chips above them,
    // and the positions need the cells. Both chips must therefore stand in a cell when a Swap is
    // made.
    Ref<Slot> slotA = a->GetSlot(), slotB = b->GetSlot();
    Vec3 posA = slotA->transform().Position(), posB = slotB->transform().Position();
    // Across the direction of travel: chips in the same column move vertically and bulge sideways,
    // others bulge vertically.
    Vec3 normal = slotA->x == slotB->x ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    bool mix = BombMixEffect::ContainsPair(a->chipType, b->chipType);  // then `b` stays where it is
    float progress = 0;

    // False once either chip has been crushed or taken from its cell.
    bool IsIntact() const {
        // Either of the two cells will do, so the test holds both before the chips are seated and
        // after they have been exchanged.
        const auto stands = [this](const Ref<Chip>& chip) {
            return chip && !chip->destroing && chip->GetSlot() &&
                   (slotA == chip->GetSlot() || slotB == chip->GetSlot());
        };
        return stands(a) && stands(b);
    }

    void Place(float t, float bulge) const {
        // From t = 1 on, the end position is used as it is, without the rounding of a Lerp. The
        // two chips bulge to opposite sides, so they pass around each other.
        a->transform().SetPosition((t < 1 ? Lerp(posA, posB, t) : posB) + normal * bulge);
        if (!mix) b->transform().SetPosition((t < 1 ? Lerp(posB, posA, t) : posA) - normal * bulge);
    }

    // The parameters are named after the cells, not the chips: Seat(b, a) exchanges the pair and
    // Seat(a, b) restores it.
    void Seat(Chip* inA, Chip* inB) const {
        slotB->slotForChip->SetChip(inB);
        slotA->slotForChip->SetChip(inA);
    }
};

void AnimationAssistant::Awake() { main = this; }

void AnimationAssistant::Start() { BombMixEffect::Initialize(); }

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side swapDirection) {
    if (MaySwap(a, b)) StartRoutine(SwapTwoItemRoutine(a, b, swapDirection));
}

// CanIAnimate does not look at the animate counter, so swaping_ is what keeps a second swap from
// starting while one is under way.
bool AnimationAssistant::MaySwap(const Chip* a, const Chip* b) const {
    const GameMain* game = GameMain::main.get();
    return game && game->isPlaying && game->CanIAnimate() && game->moveCount > 0 && BoardManager::main && !swaping_ &&
           IsFreeToSwap(a) && IsFreeToSwap(b) && !PopupManager::Instance().IsOpenPopupNow();
}

Routine AnimationAssistant::SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection) {
    GameMain& game = *GameMain::main;
    // It lives in this coroutine's frame, so the pointer given to Travel stays valid for as long
    // as Travel is awaited.
    Swap swap{a, b, swapDirection};
    BeginSwap(swap);
    co_await Travel(&swap, false);
    // Travel also returns early when a chip is lost, without saying so, hence the test here. Such
    // a swap ends without TurnEnd.
    if (!swap.IsIntact()) co_return EndSwap();
    if (swap.mix) co_return FireCombination(swap);

    a->swapDirection = b->swapDirection = SwapDiagonalType::None;
    // The match test reads the cells, so the chips must be seated first. If there is no match they
    // keep the exchanged cells during the way back and are reseated after it.
    swap.Seat(b.get(), a.get());
    if (IsInMatch(*swap.slotA) || IsInMatch(*swap.slotB) || forceSwap) {
        ++game.swapEvent;
        if (game.currentTurn == VSTurn::Player) game.TurnEnd(false);
    } else {
        SoundSFX::Play(SFXIndex::BlockMismatch);
        ++AppEventManager::m_TempBox->GameUnMatchedMoveBlockCount;
        co_await Travel(&swap, true);
        if (swap.IsIntact()) swap.Seat(a.get(), b.get());
    }
    game.firstChipGeneration = false;
    EndSwap();
}

void AnimationAssistant::BeginSwap(const Swap& swap) {
    GameMain& game = *GameMain::main;
    NoteTutorialSwap(*swap.slotA, *swap.slotB);
    game.EventCounter();
    game.TurnStart();
    ++game.animate;
    swaping_ = true;
    SoundSFX::Play(SFXIndex::BlockSwap);
}

// The way back bulges to the other side.
Routine AnimationAssistant::Travel(Swap* swap, bool back) {
    const float direction = back ? -1 : 1;
    // The way out ends at or beyond swapDuration, and the way back counts down from there. It can
    // thus begin with t above 1, as 0.15 / 0.14 = 1.07, which Clamp01 holds at the end position.
    while (back ? swap->progress > 0 : swap->progress < swapDuration) {
        const float t = swap->progress / swapDuration;
        swap->Place(Clamp01(t), direction * std::sin(t * kArcAngle) * kArcHeight);
        swap->progress += direction * Time::Delta();
        co_await NextFrame();
        // A chip may have been crushed during the frame, so this comes before the next Place
        // touches either of them.
        if (!swap->IsIntact()) co_return;
    }
    // The last step rarely lands on the exact end, so the chips are put there. They are then
    // stamped with one new movement ID that both share.
    swap->Place(back ? 0 : 1, 0);
    StampAsMoved(*swap->a, *swap->b);
}

// Types and colours are copied before HideChip, so nothing is read from a chip once it is hidden.
// The swap's own hold on the animate counter ends before the mix starts. The target is slotB,
// where `a` has arrived and `b` has stayed.
void AnimationAssistant::FireCombination(const Swap& swap) {
    const BombPair pair{swap.a->chipType, swap.b->chipType};
    const auto [targetId, subId] = CombinationColors(*swap.a, *swap.b);
    swap.a->HideChip(true);
    swap.b->HideChip(true);
    EndSwap();
    BombMixEffect::Mix(pair, swap.slotB->slotForChip, swap.slotA->slotForChip, targetId, subId, swap.swapDirection);
    GameMain::main->TurnEnd(true);
}

void AnimationAssistant::EndSwap() {
    --GameMain::main->animate;
    swaping_ = false;
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
    if (!a || !b || a == b) return;
    // Both cells are looked up before either SetChip, which changes where a chip stands.
    Slot* slotA = a->GetSlot();
    Slot* slotB = b->GetSlot();
    if (!slotA || !slotB || slotA->GetBlock() || slotB->GetBlock()) return;
    StampAsMoved(*a, *b);
    slotB->slotForChip->SetChip(a);
    slotA->slotForChip->SetChip(b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
    if (!chip) return;
    GameObject& object = chip->gameObject();
    // Leans to -10 degrees, then swings to and fro between -10 and 10. The odd number of swings
    // ends on the far side, and the last step brings the chip upright. In all 0.05 + 7 * 0.06 +
    // 0.05 = 0.52 seconds.
    Tweens::Sequence(object)
        .Append(Tweens::Rotate(object, -kShakeDegrees, kShakeLeanSeconds))
        .Append(Tweens::Rotate(object, kShakeDegrees, kShakeSwingSeconds).SetLoops(kShakeSwings, LoopType::Yoyo))
        .Append(Tweens::Rotate(object, 0, kShakeLeanSeconds));
}

// The routine is the chip's own, so that it ends if the chip is returned to its pool on the way.
void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
    if (chip && chip->GetSlot()) chip->StartRoutine(TeleportChipRoutine(chip, target));
}

Routine AnimationAssistant::TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target) {
    Transform& transform = chip->transform();
    const float fullScale = Chip::baseScale.x;
    for (float scale = transform.LocalScale().x; scale > 0;) {
        scale -= kTeleportScaleSpeed * Time::Delta();
        transform.SetLocalScale(scale);
        co_await NextFrame();
    }
    // The target is tested only now, because another chip may have settled there during the
    // shrinking. If the hop is off, the chip grows back where it was.
    if (target && !target->GetChip() && chip->GetSlot()) {
        const Ref<Lightning> bolt = Hop(*chip, *target);
        // Otherwise the trail would draw a streak from the old cell to the new one.
        if (auto* trail = chip->gameObject().GetInChildren<TrailRenderer>()) trail->Clear();
        co_await NextFrame();
        if (bolt) bolt->end = nullptr;
    }
    for (float scale = kTeleportArrivalScale; scale < fullScale;) {
        scale += kTeleportScaleSpeed * Time::Delta();
        transform.SetLocalScale(scale);
        co_await NextFrame();
    }
    // The last step of the loop can overshoot, so the exact scale is set at the end.
    transform.SetLocalScale(fullScale);
}

// The push is `away` times the square of the nearness, and `away` keeps its length. With radius 4,
// a chip 1 unit off gets 1 * 0.75 * 0.75 = 0.5625 of the force, one 2 units off gets 2 * 0.25 =
// 0.5, and one at the centre none. Chips at the radius or beyond are left alone. The radius must
// be above 0.
void AnimationAssistant::Explode(Vec3 center, float radius, float force) {
    for (Chip* chip : BoardManager::main->GetChips()) {
        const Vec3 away = chip->transform().Position() - center;
        const float nearness = (radius - Length(away)) / radius;
        if (nearness > 0) chip->impulse += away * force * nearness * nearness;
    }
}

}  // namespace hm
