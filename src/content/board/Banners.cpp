/*
 * Registers the text banners of the board, one for each row of a table. When a template is built,
 * its row supplies the ribbon, the text key and the outline colour, and one shared builder adds
 * the words and the animation. The end bonus banner goes on to get rays and confetti.
 */
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/render/text/TextRenderer.h"

namespace hm::art {
namespace {

struct Banner {
    EffectType type;
    const char* textKey;
    const char* ribbon;
    Color outline;
};

constexpr Banner kBanners[] = {
    {EffectType::TextEffect5Move, "BANNER_FIVE_MOVES", "BannerOrange", Color::Hex(0x742400)},
    {EffectType::TextEffectShuffle, "BANNER_SHUFFLE", "BannerBlue", Color::Hex(0x0a2670)},
    {EffectType::TextEffectSweetParty, "BANNER_END_BONUS", "BannerPink", Color::Hex(0x6c0c48)},
    {EffectType::TextEffectAddStuffs, "BANNER_GIFTS", "BannerPink", Color::Hex(0x6c0c48)},
};
constexpr Vec2 kRibbonSize{620, 140};
constexpr Vec2 kTextBox{440, 84};

void AddWords(GameObject& ribbon, const Banner& banner) {
    const TextStyle style{.font = Font::Heading,
                          .size = 50,
                          .bottomColor = kCream,
                          .outline = 5,
                          .outlineColor = banner.outline,
                          .shadow = {0, -3},
                          .minSize = 22};
    // The words are a child of the ribbon, so they squash and stretch with it. One step above
    // kBanner keeps them in front of it.
    TextRenderer& words =
        ribbon.AddChild("Words").Add<TextRenderer>(style, Localized(banner.textKey), DrawOrder::kBanner + 1);
    words.sortingLayer = SortingLayer::GameEffect;
    // Inside the 620 x 140 ribbon this box leaves 90 at each side and 28 above and below, before
    // the shift by 12 on the next line.
    words.layout.SetBox(Rect::Around(Vec2(0), kTextBox));
    words.transform().SetLocalPosition(Vec2(0, 12));
}

// It is on show for 0.9 s, so it arrives and leaves quickly.
void BuildBanner(GameObject& root, const Banner& banner) {
    LiftOverDisplay(root);
    SpriteRenderer& ribbon = AddActor(root, banner.ribbon);
    ribbon.sortingOrder = DrawOrder::kBanner;
    ribbon.size = kRibbonSize;
    AddWords(ribbon.gameObject(), banner);
    // The height starts and ends at 0, so the ribbon unfolds from a line and is gone at 0.9 s
    // without a separate fade.
    root.Add<Animator>().State("Show", Clip().Squash(kBody, {{0, {0.2f, 0}},
                                                             {0.16f, {1, 1}, Ease::OutBack},
                                                             {0.8f, {1.03f, 1.03f}},
                                                             {0.9f, {1.15f, 0}, Ease::InQuad}}));
    if (banner.type != EffectType::TextEffectSweetParty) return;
    Emitter confetti = Debris("FxSprinkle", AllFlavours(), {.count = 60, .speed = 820, .size = 24});
    confetti.area = {360, 20};
    // The longest life, 0.88 s, stays just inside the 0.9 s of the clip.
    confetti.lifetime = {0.65f, 0.88f};
    Emit(root, {Rays(kGold, 860, 0.9f), confetti});
    // Has to follow Emit, because it goes through the particle systems that Emit has made.
    for (ParticleSystem* burst : root.GetAllInChildren<ParticleSystem>(true)) burst->overflowsScreen = true;
}

}  // namespace

void RegisterBanners() {
    // The reference may be kept for later, since it points into kBanners, which lives as long as
    // the program.
    for (const Banner& banner : kBanners)
        Register(banner.type, [&banner](GameObject& root) { BuildBanner(root, banner); });
}

}  // namespace hm::art
