/*
 * Registers the pictures for using, missing and buying boosters, and the pointer shown for the
 * boss cursor. Tools are drawn by a swing or a stamp, and both end in the same impact, timed from
 * kStrike. Purchases share one builder that differs by icon, and their burst also serves as an
 * effect of its own.
 */
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

constexpr float kStrike = 0.5f;  // From the tap to the hit.

void AddImpact(GameObject& root, Color color) {
    // The bursts start at 0.5 - 0.03 = 0.47 s, just before the swinging hand reaches its lowest
    // point at 0.48 s, so that blow and flash are seen together.
    constexpr float kContact = kStrike - 0.03f;
    Emit(root, {Implosion(color, 190, kStrike), After(kContact, Flash(kWhite, 200, 0.2f)),
                After(kContact, Shockwave(color, 210, 0.3f)), After(kContact, Twinkles(color, {.speed = 420}))});
}

// The tool swings about the end of its handle, and its head comes down on the cell.
void BuildSwing(GameObject& root, Sprite tool, Color color) {
    constexpr float kIconTilt = 38;
    // An empty parent serves as the pivot. The picture sits 46 above it, so turning the hand
    // carries the tool round in an arc instead of spinning it on the spot.
    GameObject& hand = root.AddChild("Hand");
    hand.transform().SetLocalPosition(Vec2(70, 24));
    SpriteRenderer& picture = AddActor(hand, tool);
    picture.size = Vec2(120);
    picture.transform().SetLocalPosition(Vec2(0, 46));
    picture.transform().SetLocalAngle(kIconTilt);
    // The hand draws back from 30 to -22 degrees by 0.36 s, drops to 88 by 0.48 s and rebounds to
    // 70. It shrinks away between 0.54 and 0.6 s, during the rebound.
    root.Add<Animator>().State(
        "Swing",
        Clip()
            .Scale("Hand", {{0, 0}, {0.15f, 1, Ease::OutBack}, {kStrike + 0.04f, 1}, {kStrike + 0.1f, 0, Ease::InQuad}})
            .Angle("Hand", {{0, 30},
                            {0.36f, -22, Ease::OutQuad},
                            {kStrike - 0.02f, 88, Ease::InCubic},
                            {kStrike + 0.1f, 70, Ease::OutQuad}}));
    AddImpact(root, color);
}

void BuildStamp(GameObject& root) {
    AddActor(root, "BoosterCross");
    // The turn is over at 0.4 s, so the cross comes down straight: it shrinks from 1.8 to 0.8 by
    // the strike at 0.5 s and is gone at 0.6 s.
    root.Add<Animator>().State(
        "Stamp",
        Clip()
            .Scale(kBody, {{0, 0}, {0.3f, 1.8f, Ease::OutQuad}, {kStrike, 0.8f, Ease::InCubic}, {kStrike + 0.1f, 0}})
            .Angle(kBody, {{0, 180}, {0.4f, 0, Ease::OutQuad}}));
    AddImpact(root, kPink);
}

void BuildMissMark(GameObject& root) {
    AddActor(root, "MissMark");
    // Pops in, shakes 6 to each side until 0.34 s and begins to fade at 0.35 s, so the two
    // movements don't overlap.
    root.Add<Animator>().State(
        "Shake",
        PopIn(0.15f).X(kBody, {{0.15f, 0}, {0.2f, -6}, {0.27f, 6}, {0.34f, 0}}).Alpha(kBody, {{0.35f, 1}, {0.5f, 0}}));
}

void BuildGift(GameObject& root) {
    Emit(root, {Rays(kGold, 260, 0.9f), Shockwave(kWhite, 220, 0.5f), Twinkles(kGold, {.count = 12, .speed = 380})});
}

void RegisterPurchase(EffectType type, const char* icon) {
    // The lambda keeps the bare pointer, not a copy of the text, so the icon must be a string
    // literal or something that lives as long.
    Register(type, [icon](GameObject& root) {
        LiftOverDisplay(root);
        AddActor(root, icon);
        root.Add<Animator>().State("Appear", PopIn(0.3f));
        BuildGift(root);
    });
}

void BuildPointer(GameObject& root, Clip clip) {
    AddActor(root, "TutorialCursor");
    root.Add<Animator>().State("Point", std::move(clip));
}

}  // namespace

void RegisterBoosterEffects() {
    Templates::Register("Eff_item_hammer", [](GameObject& root) { BuildSwing(root, "BoosterHammer", kGold); });
    Templates::Register("Eff_item_hv_hammer", BuildStamp);
    Templates::Register("Eff_item_rainbow_hammer",
                        [](GameObject& root) { BuildSwing(root, "BoosterRainbow", kWhite); });
    Templates::Register("Eff_Itemuse_fail", BuildMissMark);
    Templates::Register("Eff_DB_booster", BuildGift);
    Register(EffectType::UIEffectAddMove, BuildGift);
    RegisterPurchase(EffectType::SuccessBuyMove, "BoosterMoves");
    RegisterPurchase(EffectType::SuccessBuyMagicHammer, "BoosterHammer");
    RegisterPurchase(EffectType::SuccessBuyRainbow, "BoosterRainbow");
    RegisterPurchase(EffectType::SuccessBuyBoosterHVBomb, "BoosterCross");
    RegisterPurchase(EffectType::SuccessBuyBoosterVBomb, "BoosterLineV");
    // Both pointers show the same picture; they differ in the clip, which pops in here and jolts
    // in the next.
    Register(PlayingType::BossCursorAppear, [](GameObject& root) { BuildPointer(root, PopIn(0.3f)); });
    Register(PlayingType::BossCursor, [](GameObject& root) { BuildPointer(root, Jolt()); });
}

}  // namespace hm::art
