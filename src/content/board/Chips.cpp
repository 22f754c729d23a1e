/*
 * Builds the board's chips: plain candies, bombs, the rainbow, chameleon riders, number chips,
 * bring-down items and the effects of swapping specials. RegisterChips is the single entry point;
 * it files a builder under each block or effect type, and a builder later receives the root object
 * to fill. Most builders first add the component that holds the rules, then call AddChipBody for
 * the animator and picture, and finally hang particles on that picture.
 */
#include "board/chips/BringDownChip.h"
#include "board/chips/LineBomb.h"
#include "board/chips/NumberChocolateChip.h"
#include "board/chips/RainbowBomb.h"
#include "board/chips/SimpleBomb.h"
#include "board/chips/SimpleChip.h"
#include "board/combinations/BombMixEffects.h"
#include "board/combinations/RainbowMixEffects.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

// A generator's chip starts a cell outside the board, and grows as it falls in.
Clip Arrival() { return Clip().Scale(kBody, {{0, 0}, {0.05f, 0}, {0.2f, 1, Ease::OutQuad}}); }

// The height moves with the squash so that the chip seems to press on the ground: at 0.06 s it is
// 0.84 high and 5 lower, at 0.16 s 1.05 high and 2 higher. Both tracks end at rest at 0.25 s,
// which leaves no distortion behind.
Clip Landing() {
    return Clip()
        .Squash(kBody, {{0, {1, 1}}, {0.06f, {1.13f, 0.84f}, Ease::OutQuad}, {0.16f, {0.96f, 1.05f}}, {0.25f, {1, 1}}})
        .Y(kBody, {{0, 0}, {0.06f, -5, Ease::OutQuad}, {0.16f, 2}, {0.25f, 0}});
}

Clip Tap() {
    return Clip().Squash(kBody, {{0, {1, 1}}, {0.1f, {1.18f, 1.08f}}, {0.24f, {1.02f, 1.14f}}, {0.45f, {1, 1}}});
}

// Puts the animator on the root and the picture on a body of its own, and returns the picture's
// renderer so that callers can attach shine or swap sprites. Hint starts and ends at scale 1, so
// its loop has no jump.
SpriteRenderer& AddChipBody(GameObject& root, Sprite sprite) {
    root.Add<Animator>()
        .State("Arrive", Arrival())
        .State("Idle")
        .State("Bounce", Landing())
        .State("Click", Tap())
        .Loop("Hint", Clip().Scale(kBody, {{0, 1}, {0.35f, 1.15f}, {0.7f, 1}}))
        .On("setBounce", "Bounce")
        .On("setClick", "Click")
        .While("isHint", "Hint", "Idle");
    return AddPicture(root, std::move(sprite), DrawOrder::kChip);
}

// Specials and goal items glow behind and glint in front, so they stand out in a full board.
void AddShine(GameObject& body, Emitter halo) {
    body.Add<ParticleSystem>(std::move(halo), DrawOrder::kHalo);
    body.Add<ParticleSystem>(Glints(1.5f), DrawOrder::kGlint);
}

void BuildPlainChip(GameObject& root, const Flavour& flavour) {
    root.Add<SimpleChip>(flavour.id);
    AddChipBody(root, flavour.Candy());
}

template <class Bomb>
void BuildBomb(GameObject& root, const Flavour& flavour) {
    // The bomb component comes first because its chipType picks both the candy picture and the
    // halo.
    const ChipType type = root.Add<Bomb>(flavour.id).chipType;
    AddShine(AddChipBody(root, flavour.Candy(type)).gameObject(),
             type == ChipType::SimpleBomb ? Halo("FxRays", flavour.light, 112) : Halo("FxGlow", flavour.base, 104));
}

// The gloss is the body, raised one order so that the wheel shows beneath it. The wheel is a child
// of the gloss and so follows the body's squash, while its own animator turns it by a full 360
// degrees every 6 s, linearly, so the loop has no seam.
void BuildRainbow(GameObject& root) {
    root.Add<RainbowBomb>();
    SpriteRenderer& gloss = AddChipBody(root, "RainbowGloss");
    gloss.sortingOrder = DrawOrder::kChip + 1;
    AddPicture(gloss.gameObject(), "RainbowWheel", DrawOrder::kChip, "Wheel")
        .gameObject()
        .Add<Animator>()
        .Loop("Spin", Clip().Angle("", {{0, 0}, {6, -360, Ease::Linear}}));
    AddShine(gloss.gameObject(), Halo("FxRays", kWhite, 116));
}

// A chameleon is a plain chip with this on it. It must be particles, which the chip starts and stills.
void BuildChameleonRider(GameObject& root) {
    // The scale and offset are divided by this to cancel an equal enlargement of the root: under a
    // scale of 35 the rider comes out at scale 1, at (13, 17).
    constexpr float kChipsEnlargement = 35;
    GameObject& rider = root.AddChild("Rider");
    rider.transform().SetLocalScale(1 / kChipsEnlargement);
    rider.transform().SetLocalPosition(Vec2(13, 17) / kChipsEnlargement);
    const Emitter picture{.sprites = {"ChameleonRider"}, .loop = true, .burst = 1, .size = 50, .fadeOut = 0};
    rider.Add<ParticleSystem>(picture, DrawOrder::kChip + 1);
}

void BuildNumberChip(GameObject& root) {
    NumberChocolateChip& chip = root.Add<NumberChocolateChip>();
    // The picture starts with an empty sprite; the chip keeps the renderer together with the list
    // filled below.
    chip.spriteRenderer = AddChipBody(root, {});
    for (const Flavour& flavour : kFlavours) {
        for (int number = 1; number <= NumberChocolateChip::kNumbers; ++number) {
            // The order matters to anyone who indexes the list: all numbers of one flavour, then
            // the next flavour. Number n of the flavour at position f in kFlavours lands at f *
            // kNumbers + n - 1.
            chip.activeBlockSprites.push_back(fmt::format("Number{}{}", flavour.Name(), number));
        }
    }
}

// The builder keeps the bare pointer and runs later, so `sprite` must outlive the registration, as
// a string literal does.
void RegisterBringDown(BlockType type, const char* sprite) {
    Register(type, [sprite](GameObject& root) {
        root.Add<BringDownChip>();
        AddShine(AddChipBody(root, sprite).gameObject(), Halo("FxGlow", kGold, 124));
    });
}

// The arguments are captured by value because the builder runs after this call has returned.
template <class Effect, class... Arguments>
void RegisterCombination(BlockType type, Arguments... arguments) {
    Register(type, [=](GameObject& root) { root.Add<Effect>(arguments...); });
}

void RegisterCombinations() {
    RegisterCombination<SimpleSimpleMixEffect>(BlockType::SimpleSimpleMixEffect);
    RegisterCombination<HVBombMixEffect>(BlockType::HVBombMixEffect);
    RegisterCombination<SimpleHBombMixEffect>(BlockType::SimpleHBombMixEffect);
    RegisterCombination<SimpleVBombMixEffect>(BlockType::SimpleVBombMixEffect);
    RegisterCombination<RainbowChipMixEffect>(BlockType::RainbowChipMixEffect);
    RegisterCombination<RainbowRainbowMixEffect>(BlockType::RainbowRainbowMixEffect);
    // One effect class serves three block types, told apart by the powerup passed to its
    // constructor.
    RegisterCombination<RainbowBombMixEffect>(BlockType::RainbowSimpleMixEffect, Powerup::SimpleBomb);
    RegisterCombination<RainbowBombMixEffect>(BlockType::RainbowHBombMixEffect, Powerup::ColorHBomb);
    RegisterCombination<RainbowBombMixEffect>(BlockType::RainbowVBombMixEffect, Powerup::ColorVBomb);
}

}  // namespace

void RegisterChips() {
    RegisterFlavours(BlockType::SimpleBlockRed, BuildPlainChip);
    RegisterFlavours(BlockType::BombRed, BuildBomb<SimpleBomb>);
    RegisterFlavours(BlockType::HBombRed, BuildBomb<ColorHBomb>);
    RegisterFlavours(BlockType::VBombRed, BuildBomb<ColorVBomb>);
    Register(BlockType::RainbowBomb, BuildRainbow);
    SpawnStringEffect::Supply(EffectType::ChameleonChipIdle, "ChameleonRider");
    Register(EffectType::ChameleonChipIdle, BuildChameleonRider);
    Register(BlockType::NumberChocolate, BuildNumberChip);
    RegisterBringDown(BlockType::BringDownObjectHat, "BringDownHat");
    RegisterBringDown(BlockType::BringDownObjectBag, "BringDownBag");
    RegisterBringDown(BlockType::BringDownObjectShoes, "BringDownShoes");
    RegisterCombinations();
}

}  // namespace hm::art
