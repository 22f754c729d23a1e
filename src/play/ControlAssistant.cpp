/*
 * Turns a mouse or a touch into taps, swaps and candy rolls. Each frame Update calls the handler
 * in inputEvent, which packs the device's state into a Pointer for Handle. Press selects a chip
 * and remembers where, and while the pointer is held CheckSwap compares the distance from that
 * point with kSwapDragPixels to choose between Tap and Drag. The selection outlives the release of
 * the pointer and is dropped by a drag, by a refused swap, by leaving all objects while held, or
 * when its timer runs out.
 */
#include "play/ControlAssistant.h"

#include "board/cells/Slot.h"
#include "board/chips/CandyChip.h"
#include "board/combinations/BombMixEffect.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "play/AnimationAssistant.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// The ray can hit a chip or a cell. A chip that stands in no cell gives null.
Slot* CellOf(GameObject* object) {
    if (!object) return nullptr;
    const Chip* chip = object->Get<Chip>();
    return chip ? chip->GetSlot() : object->Get<Slot>();
}

Chip* ChipOf(GameObject& object) {
    const Slot* cell = object.Get<Slot>();
    return cell ? cell->GetChip() : object.Get<Chip>();
}

Vec2 StepOf(Side side) { return Vec2(Utils::SideOffsetX(side), Utils::SideOffsetY(side)); }

// How much of the drag points towards the side.
float Along(Vec2 move, Side side) {
    // The length of the drag's projection on the side. For a drag of (30, 40), the step (1, 0)
    // gives 30, (0, 1) gives 40 and (1, 1) gives 70 / 1.41 = 49.5, so the diagonal is nearest.
    const Vec2 step = StepOf(side);
    return (move.x * step.x + move.y * step.y) / Length(step);
}

// Within 45 degrees of a straight side. Comparing the two parts is exact where an arc cosine would be rounded.
bool PointsTowards(Vec2 move, Side side) { return Along(move, side) >= std::max(std::abs(move.x), std::abs(move.y)); }

}  // namespace

void ControlAssistant::Awake() { main = this; }

void ControlAssistant::Update() {
    if (Time::Scale() == 0 || !GameMain::main) return;
    if (!GameMain::main->isGameResult) (this->*inputEvent)();

    // Time counts only while moves are accepted, and each new selection starts it again from 0.
    // Past the limit the chip is let go.
    if (firstTap && GameMain::main->isPlaying) waitingTimeAfterFirstTap += Time::Delta();
    if (waitingTimeAfterFirstTap <= waitingLimitTime) return;
    firstTap = false;
    waitingTimeAfterFirstTap = 0;
    ReleasePressedChip();
}

ControlAssistant::Pointer ControlAssistant::Mouse() {
    return {Input::PointerPosition(), Input::Pressed(), Input::Held()};
}

ControlAssistant::Pointer ControlAssistant::FirstTouch() {
    const auto touch = Input::CurrentTouch();
    // Without a touch the default Pointer is neither pressed nor held, so Handle does nothing.
    if (!touch) return {};
    return {touch->position, touch->phase == TouchPhase::Began, touch->phase != TouchPhase::Ended};
}

void ControlAssistant::DecktopUpdate2() { Handle(Mouse()); }
void ControlAssistant::MobileUpdate2() { Handle(FirstTouch()); }
void ControlAssistant::CheckCantSwapOfDesktop() { CheckCantSwap(Mouse().position); }
void ControlAssistant::CheckCantSwapOfMobile() { CheckCantSwap(FirstTouch().position); }

GameObject* ControlAssistant::Cast(Vec2 screenPoint) {
    // Kept in a member because Press and CheckCantSwap read it after casting. Each cast overwrites
    // it.
    hit = Raycast(controlCamera->ScreenToWorldPoint(screenPoint));
    return hit.get();
}

Slot* ControlAssistant::GetSlotFromTouch() {
    if (!isMobilePlatform) return CellOf(Cast(Input::PointerPosition()));
    const auto touch = Input::CurrentTouch();
    return touch ? CellOf(Cast(touch->position)) : nullptr;
}

void ControlAssistant::ReleasePressedChip() {
    pressedChip = nullptr;
    pressedCandyChip = nullptr;
}

void ControlAssistant::OnTimerAfterFirstTap() {
    if (!pressedChip) return;
    waitingTimeAfterFirstTap = 0;
    firstTap = true;
}

// A release keeps the selection, so that a tap on a chip and a tap on its neighbour swap them.
void ControlAssistant::Handle(const Pointer& pointer) {
    // A new selection goes on in the same frame with a move of 0, which CheckSwap takes as a tap.
    if (pointer.wentDown && !Press(pointer.position)) return;
    if (!pointer.isHeld || !pressedChip) return;
    CheckCantSwap(pointer.position);
    if (!Cast(pointer.position)) return ReleasePressedChip();
    CheckSwap(pointer.position - pressPoint);
}

// True when the press began a new selection.
bool ControlAssistant::Press(Vec2 position) {
    if (!Cast(position)) return false;
    Chip* chip = ChipOf(*hit);
    // A press on something without a chip leaves the present selection as it is.
    if (pressedChip && !chip) return false;
    if (pressedChip && IsBesidePressedChip(*chip)) {
        // pressPoint is still that of the first tap, so the distance between the two taps serves
        // as the drag.
        CheckSwap(position - pressPoint);
        return false;
    }
    // The chip may be null here when nothing was selected. The cast then gives null too, and
    // Handle stops at its test of pressedChip.
    pressedChip = chip;
    pressedCandyChip = dynamic_cast<CandyChip*>(chip);
    pressPoint = position;
    OnTimerAfterFirstTap();
    return true;
}

bool ControlAssistant::IsBesidePressedChip(const Chip& chip) const {
    const Slot* cell = pressedChip->GetSlot();
    // A side without a neighbour gives null, so a chip without a cell must be ruled out first or
    // the two nulls would compare equal.
    return cell && chip.GetSlot() &&
           std::ranges::any_of(Utils::straightSides, [&](Side side) { return (*cell)[side] == chip.GetSlot(); });
}

void ControlAssistant::CheckCantSwap(Vec2 position) {
    const Slot* cell = CellOf(Cast(position));
    if (!hit || (cell && cell->GetBlock())) AnimationAssistant::ShakeChip(pressedChip.get());
}

bool ControlAssistant::AcceptsSwap() {
    GameMain& game = *GameMain::main;
    // Success is judged on the pending counts, so the board stops taking swaps once the last
    // needed pieces have taken off, before they land.
    return game.isPlaying && game.CanIWait() && !game.isGameResult && game.isTurnResultEnd && game.moveCount != 0 &&
           !game.IsGameSuccess(true) && !game.canBombCandyFactory && !PopupManager::Instance().CurrentPopup &&
           *Slot::isFirstJellyComplete;
}

void ControlAssistant::CheckSwap(Vec2 move) {
    if (!pressedChip || !AcceptsSwap()) return ReleasePressedChip();
    if (Length(move) < kSwapDragPixels) return Tap();
    Drag(move);
    // Released after the drag, so holding on cannot ask again and the next swap needs a new press.
    ReleasePressedChip();
}

// Reached on each held frame until the pointer is 30 pixels away, so OnClick can be called several
// times in one press. The selection is kept.
void ControlAssistant::Tap() {
    const Slot* cell = pressedChip->GetSlot();
    if (cell && !cell->canBeControl) return ReleasePressedChip();
    pressedChip->OnClick();
}

// A drag at exactly 45 degrees asks for two swaps, of which the second is refused while the first runs.
void ControlAssistant::Drag(Vec2 move) {
    if (EnableDiagonicSwap) {
        return pressedChip->Swap(
            std::ranges::max(Utils::allSides, {}, [move](Side side) { return Along(move, side); }));
    }
    for (const Side side : Utils::straightSides) {
        if (PointsTowards(move, side)) SwapTowards(side);
    }
}

void ControlAssistant::SwapTowards(Side side) {
    const Slot* cell = pressedChip->GetSlot();
    const Slot* neighbour = cell ? (*cell)[side] : nullptr;
    if (!neighbour || !neighbour->canBeControl) return;
    if (!pressedCandyChip) return pressedChip->Swap(side);
    if (GameMain::main->CanIMatch() && !cell->GetBlock()) SwapOrRollCandy(side, *neighbour);
}

// A candy chip changes places only with a chip it can combine with, in a cell without a block.
// Towards anything else, an empty or blocked cell included, it rolls, and the roll is wrapped in a
// turn of its own here.
void ControlAssistant::SwapOrRollCandy(Side side, const Slot& neighbour) {
    const ChipType other = neighbour.GetChip() ? neighbour.GetChip()->chipType : ChipType::None;
    if (other == ChipType::MouseChip) return;
    if (!neighbour.GetBlock() && BombMixEffect::ContainsPair(ChipType::CandyChip, other)) {
        return pressedCandyChip->Swap(side);
    }
    GameMain::main->TurnStart();
    pressedCandyChip->Roll(side);
    GameMain::main->TurnEnd(true);
}

}  // namespace hm
