/*
 * Wears down a cloth button and then unravels the yarn tied to it, one cell after another. A
 * broken button starts Unravel on all its linked sides; this frays the piece's own images, tells
 * each neighbour through ReachedByUnravelling, and destroys the piece. A neighbour without a
 * button carries on in the same direction, a button that has lost its last image falls off, and a
 * button with other runs stays. CreateYarn supplies the images and SetSideYarn the links, and both
 * are needed for a run to unravel.
 */
#include "board/blocks/links/Yarn.h"

#include <fmt/core.h>

#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "frame/sound/SoundSFX.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using Effect = SpawnStringEffectType;

constexpr int kMaxButtonLevel = 3;
// Half of the image's length of 34, so it reaches from the cell's centre to 34 out.
constexpr float kImageOffset = 17;
constexpr Vec3 kOverTheYarn{0, 0, -10};
constexpr float kChipEffectSeconds = 1;
constexpr float kBreakEffectSeconds = 1.5f;
constexpr float kBreakSeconds = 0.5f;
constexpr float kFallOffSeconds = 0.2f;
constexpr float kHalfStepSeconds = 0.1f;
constexpr float kFrayEffectSeconds = 5;

}  // namespace

void Yarn::CreateYarn(Side side) {
    if (dicYarnImg.contains(side)) return;
    const Vec3 offset = kImageOffset * Vec3(Utils::SideOffsetX(side), Utils::SideOffsetY(side), 0);
    GameObject* image = AttachTo(&ContentAssistant::main->GetItem("YarnImg"), gameObject(), offset);
    if (Utils::SideOffsetY(side) != 0) image->transform().SetLocalAngle(270);
    dicYarnImg[side] = image;
}

void Yarn::CreateClothButton(int level) {
    if (level < 1 || level > kMaxButtonLevel) return;
    clothButtonLevel = level;
    if (dicClothButton.contains(level)) return;
    GameObject& button = ContentAssistant::main->GetItem(fmt::format("ribbon_0{}_before", level));
    dicClothButton[level] = AttachTo(&button, gameObject());
}

void Yarn::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    // At 0 the button is already breaking, and further hits change nothing.
    if (clothButtonLevel < 1) return;
    RemoveButtons();
    --clothButtonLevel;
    StartRoutine(LoseLevel());
}

// The button of the remaining level shows a second after the hit, whether or not an effect plays meanwhile.
Routine Yarn::LoseLevel() {
    // Taken before the waits, because another hit may lower the level while this routine sleeps.
    const bool isBroken = clothButtonLevel == 0;
    SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
    ShowButtonEffect(Effect::RemoveClothButtonHP1 + clothButtonLevel,
                     isBroken ? kBreakEffectSeconds : kChipEffectSeconds);
    if (!isBroken) {
        co_await Seconds(kChipEffectSeconds);
        // The current level counts: if a later hit has broken the button meanwhile, it is 0 and no
        // button appears.
        CreateClothButton(clothButtonLevel);
        co_return;
    }
    co_await Seconds(kBreakSeconds);
    SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
    const std::vector<Side> allRuns(Utils::straightSides.begin(), Utils::straightSides.end());
    co_await Unravel(allRuns);
    // Unravel destroys the piece only if it had a linked side, so this serves a button without
    // any.
    DestroyBlock();
}

void Yarn::RemoveYarnPath(Side side) { StartRoutine(Unravel({side})); }

// One routine serves all sides, because the piece's routines end with it.
// A piece goes also when the next one has gone already: two ends of a run may be unravelling towards each other.
Routine Yarn::Unravel(std::vector<Side> sides) {
    // Half a cell frays every 0.1 s: this piece's image at 0.1, the neighbour's near image at 0.2,
    // its far one at 0.3.
    co_await Seconds(kHalfStepSeconds);
    // The filter runs after the wait, as a run may have been dropped during it.
    std::erase_if(sides, [this](Side side) { return !dicYarn.contains(side); });
    for (const Side side : sides) RemoveImage(side);

    co_await Seconds(kHalfStepSeconds);
    for (const Side side : sides) {
        // Looked up afresh, since the link can be erased during the second wait.
        const auto link = dicYarn.find(side);
        if (link != dicYarn.end() && link->second) link->second->ReachedByUnravelling(side);
    }
    if (!sides.empty()) DestroyBlock();
}

void Yarn::ReachedByUnravelling(Side side) {
    // `side` is the way of travel, so the image towards the sender lies opposite: reached towards
    // Right, the piece loses its Left image.
    const Side back = Utils::MirrorSide(side);
    RemoveImage(back);
    if (clothButtonLevel == 0 && (dicYarn.contains(side) || !dicYarnImg.empty())) return RemoveYarnPath(side);
    if (dicYarnImg.empty()) return CrushClothButtonAllLevel();
    // A button that still holds other runs stays, and forgets this one so that a later Unravel
    // skips it.
    dicYarn.erase(back);
}

void Yarn::CrushClothButtonAllLevel() {
    constexpr std::pair<Effect, float> kByLevel[] = {{Effect::RemoveClothButtonHP1, kBreakEffectSeconds},
                                                     {Effect::RemoveClothButtonHP2Finish, kBreakEffectSeconds},
                                                     {Effect::RemoveClothButtonHP3Finish, 1.433f}};
    RemoveButtons();
    // The level drops to 0 at once, so hits during the fall are ignored. A piece without a button
    // shows no button effect but falls off too.
    if (const int level = std::exchange(clothButtonLevel, 0); level > 0) {
        ShowButtonEffect(kByLevel[level - 1].first, kByLevel[level - 1].second);
    }
    StartRoutine(FallOff());
}

Routine Yarn::FallOff() {
    co_await Seconds(kBreakSeconds);
    SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
    co_await Seconds(kFallOffSeconds);
    DestroyBlock();
}

void Yarn::DestroyBlock() {
    // Several routines can end here for the same piece, and only the first removes it.
    if (destroying) return;
    if (!dicYarnImg.empty()) ShowCrushEffect();
    Remove();
}

void Yarn::ShowButtonEffect(SpawnStringEffectType type, float seconds) const {
    ShowCrushEffect();
    GameObject* effect = AttachTo(SpawnStringEffect::GetSpawnEffectObject(type), slot->gameObject(), kOverTheYarn);
    if (effect) GameEffectPool().Despawn(*effect, seconds);
}

void Yarn::RemoveButtons() {
    // The map is emptied as well, or CreateClothButton would take a destroyed button for one that
    // is present.
    for (const auto& [level, button] : std::exchange(dicClothButton, {})) button->Destroy();
}

void Yarn::RemoveImage(Side side) {
    // Taken out first, so that the test for an empty map below speaks of the remaining images.
    const auto image = dicYarnImg.extract(side);
    if (!image) return;
    const Vec3 position = image.mapped()->transform().Position();
    // If no fray effect can be shown, the crush effect replaces it, but only for the last image.
    if (!ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::RemoveYarn), position, kFrayEffectSeconds) &&
        dicYarnImg.empty()) {
        ShowCrushEffect();
    }
    SoundSFX::PlayCap(SFXIndex::YarnBreak);
    image.mapped()->Destroy();
}

}  // namespace hm
