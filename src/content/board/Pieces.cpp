/*
 * Holds the small builders and clips that the board's templates are made of. The Register
 * overloads turn a kind into its spawn name and hand the builder to Templates. AddPicture and
 * AddActor put a picture on a child, and the clips move the child named Body, so a picture must
 * have that name for them to act on it.
 */
#include "content/board/Pieces.h"

namespace hm::art {

std::vector<Color> AllFlavours() {
    std::vector<Color> colors;
    for (const Flavour& flavour : kFlavours) colors.push_back(flavour.base);
    return colors;
}

void Register(BlockType type, Builder builder) {
    Templates::Register(std::string(SpawnStringBlock::Get(type)), std::move(builder));
}

void Register(EffectType type, Builder builder) {
    Templates::Register(std::string(SpawnStringEffect::Get(type)), std::move(builder));
}

void Register(PlayingType type, Builder builder) {
    Templates::Register(std::string(SpawnStringGamePlaying::Get(type)), std::move(builder));
}

void RegisterFlavours(const char* prefix, FlavourBuilder build) {
    for (const Flavour& flavour : kFlavours) {
        // The builder outlives this loop and keeps a reference, which stays valid because
        // kFlavours has static storage.
        Templates::Register(fmt::format("{}{}", prefix, flavour.Letter()),
                            [&flavour, build](GameObject& root) { build(root, flavour); });
    }
}

void RegisterPicture(std::string name, const std::string& sprite, int order) {
    Templates::Register(std::move(name), [=](GameObject& root) { root.Add<SpriteRenderer>(sprite, order); });
}

SpriteRenderer& AddPicture(GameObject& parent, Sprite sprite, int order, std::string name) {
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), order);
}

SpriteRenderer& AddActor(GameObject& parent, Sprite sprite, std::string name) {
    SpriteRenderer& actor = AddPicture(parent, std::move(sprite), DrawOrder::kActor, std::move(name));
    actor.sortingLayer = SortingLayer::GameEffect;
    return actor;
}

void LiftOverDisplay(GameObject& root) { root.layer = Layer::GameEffect; }

Clip::Handler Show(Sprite sprite) {
    // The sprite is kept by value until the clip fires; the root must then have a Body descendant
    // with a renderer.
    return [sprite](GameObject& root) { root.FindDescendant(kBody)->Get<SpriteRenderer>()->sprite = sprite; };
}

Clip Jolt() {
    return Clip().Squash(kBody, {{0, {1, 1}}, {0.06f, {1.16f, 0.84f}}, {0.16f, {0.94f, 1.07f}}, {0.28f, {1, 1}}});
}

Clip Wobble() { return Clip().Angle(kBody, {{0, 0}, {0.12f, 7}, {0.3f, -6}, {0.48f, 4}, {0.64f, -2}, {0.8f, 0}}); }

Clip PopIn(float seconds) { return Clip().Scale(kBody, {{0, 0.2f}, {seconds, 1, Ease::OutBack}}); }

Clip Sway(float degrees, float seconds) {
    // Starts and ends at -degrees, so it repeats without a jump: Sway(5, 2) is at -5, 5 and -5
    // after 0, 1 and 2 seconds.
    return Clip().Angle(kBody, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}});
}

}  // namespace hm::art
