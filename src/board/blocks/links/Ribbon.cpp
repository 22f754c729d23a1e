/*
 * Cuts a knot level by level and then rolls the ribbon up piece by piece along `prevRibbon` and
 * `nextRibbon`. A hit lowers the knot, and LoseKnotLevel asks the board whether the ribbon may go
 * once no level is left. If so, RemoveNextRibbon gives each neighbour its direction and permission
 * and hits it, which starts that piece's own roll-up. Each piece passes the roll-up on before it
 * removes itself, until an end piece stops it.
 */
#include "board/blocks/links/Ribbon.h"

#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

using Effect = SpawnStringEffectType;

constexpr int kMaxKnotLevel = 3;
constexpr Vec3 kOverTheRibbon{0, 0, -10};
constexpr float kCutSeconds = 1.167f;
constexpr float kLoosenSeconds = 0.75f;
constexpr float kUntieSeconds = 1;
constexpr float kRollSeconds = 0.233f;
constexpr float kRollEndSeconds = 0.5f;

// The way in which a roll-up runs against each corner's bend.
constexpr std::pair<std::string_view, Side> kCorners[] = {
    {"BL", Side::Bottom}, {"TL", Side::Left}, {"TR", Side::Top}, {"BR", Side::Right}};

}  // namespace

void Ribbon::Initialize(std::string ribbonName) {
    StandingBlock::Initialize();
    prevRibbon = nextRibbon = nullptr;
    curRibbonName = std::move(ribbonName);
}

void Ribbon::CreateKnot(int level, std::string ribbonName) {
    if (level < 1 || level > kMaxKnotLevel) return;
    curRibbonName = std::move(ribbonName);
    knotLevel = level;
    // The knot of this level is attached already; a second one would replace the only reference to
    // it.
    if (dicKnot.contains(level)) return;
    GameObject& knot = ContentAssistant::main->GetItem(fmt::format("Obstacle_Knot_{}", level));
    dicKnot[level] = AttachTo(&knot, gameObject());
    knot.transform().SetLocalAngle(Turn());
}

Ribbon* Ribbon::GetOtherRibbon(const Ribbon* startRibbon) const {
    // At an end whose `prevRibbon` is null, asking from `nextRibbon` returns that null, meaning no
    // further piece.
    if (prevRibbon != startRibbon) return prevRibbon.get();
    return nextRibbon != startRibbon ? nextRibbon.get() : nullptr;
}

Side Ribbon::GetDirectionStartEffect(const Slot& target) const {
    // x wins over y, so the result is a straight side: a target at offset (3, -2) gives (1, 0).
    const int dx = std::clamp(target.x - slot->x, -1, 1);
    return Utils::SideOfOffset(dx, dx != 0 ? 0 : std::clamp(target.y - slot->y, -1, 1));
}

void Ribbon::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (knotLevel > 0) {
        // The old level picks the knot to destroy, and the routine then sees the new one: a hit at
        // 2 destroys knot 2 and leaves 1.
        if (const auto knot = dicKnot.extract(knotLevel--)) knot.mapped()->Destroy();
        StartRoutine(LoseKnotLevel());
    } else if (std::exchange(CanRemoveRibbon, false)) {
        StartRoutine(RemoveRibbonEffect());
    }
}

Routine Ribbon::LoseKnotLevel() {
    BoardManager& board = *BoardManager::main;
    SoundSFX::PlayCap(SFXIndex::RibbonCut);
    if (knotLevel > 0 || !board.CheckCanRemoveRibbonBlock(slot->x, slot->y, this)) {
        const float seconds = knotLevel > 0 ? kLoosenSeconds : kUntieSeconds;
        // The effect goes by the levels left: a cut from 3 to 2 shows RemoveKnotHP1 + 2.
        ShowOnCell(Effect::RemoveKnotHP1 + knotLevel, seconds);
        co_await Seconds(seconds);
        // The level is read again after the wait, so a hit that came meanwhile is respected. At 0
        // this does nothing, and the piece stays as unknotted ribbon.
        CreateKnot(knotLevel, curRibbonName);
        co_return;
    }
    board.ReplaceRibbonLink(slot->x, slot->y, this);
    Utils::DisableAllSpriteRenderer(&gameObject());
    ShowOnCell(Effect::RemoveRibbonStart, kCutSeconds);
    co_await Seconds(kCutSeconds);
    // The neighbours come first, because handing over reads this piece's links and `slot`.
    RemoveNextRibbon();
    RemoveCurrentRibbon();
}

void Ribbon::RemoveNextRibbon() {
    for (const Ref<Ribbon>& piece : {prevRibbon, nextRibbon}) {
        // `checkRemove` marks a piece as it is handed over, so it is not started again from its
        // other side.
        if (!piece || std::exchange(piece->checkRemove, true)) continue;
        // Direction and permission must be set before the hit, which reads them. A neighbour that
        // still has a knot loses a level of it instead of rolling up.
        piece->startDir = GetDirectionStartEffect(*piece->slot);
        piece->CanRemoveRibbon |= BoardManager::main->CheckCanRemoveRibbonBlock(slot->x, slot->y, this);
        piece->BlockCrush(-1, -1);
    }
}

Routine Ribbon::RemoveRibbonEffect() {
    const Effect roll = RollEffect();
    const float seconds = roll == Effect::RemoveRibbonEnd ? kRollEndSeconds : kRollSeconds;
    const Vec3 halfStep =
        BoardManager::slotoffset / 2 * Vec3(Utils::SideOffsetX(startDir), Utils::SideOffsetY(startDir), 0);
    Utils::DisableAllSpriteRenderer(&gameObject());
    ShowOnCell(roll, seconds);
    if (GameObject* roller = prevRibbon || nextRibbon ? ShowOnCell(Effect::RemoveRibbonRolling, seconds) : nullptr) {
        // The roller crosses one whole cell, from half a step before the centre to half a step
        // beyond it.
        roller->transform().SetLocalPosition(kOverTheRibbon - halfStep);
        Tweens::LocalMove(*roller, kOverTheRibbon + halfStep, seconds).SetEase(Ease::Linear);
    }
    // Kept so that OnDestroy can stop the loop when the piece goes.
    loopSound = SoundSFX::Play(SFXIndex::RibbonRoll, true);

    co_await Seconds(seconds);

    // An end piece closes the roll-up at its far edge and hands nothing on.
    if (HasShape('S')) {
        ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::RemoveRibbonRollingEnd), Position() + halfStep,
                   kRollEndSeconds);
    } else {
        RemoveNextRibbon();
    }
    RemoveCurrentRibbon();
}

void Ribbon::RemoveCurrentRibbon() {
    if (!destroying) Remove();
}

void Ribbon::OnDestroy() {
    if (loopSound) loopSound->Stop();
}

float Ribbon::Turn() const { return HasShape('V') ? 270 : 0; }

SpawnStringEffectType Ribbon::RollEffect() const {
    if (HasShape('S')) return Effect::RemoveRibbonEdge;
    for (const auto& [corner, against] : kCorners) {
        if (curRibbonName == corner)
            return startDir == against ? Effect::RemoveRibbonCornerReverse : Effect::RemoveRibbonCorner;
    }
    return prevRibbon || nextRibbon ? Effect::RemoveRibbonHV : Effect::RemoveRibbonEnd;
}

GameObject* Ribbon::ShowOnCell(SpawnStringEffectType type, float seconds) const {
    // The effect hangs on the cell, not on the piece, so it stays visible when the piece's
    // renderers are off or the piece is removed.
    GameObject* effect = AttachTo(SpawnStringEffect::GetSpawnEffectObject(type), slot->gameObject(), kOverTheRibbon);
    if (!effect) return nullptr;
    effect->transform().SetLocalAngle(Turn());
    GameEffectPool().Despawn(*effect, seconds);
    return effect;
}

}  // namespace hm
