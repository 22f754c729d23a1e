#pragma once

#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/BoardSprites.h"
#include "board/DrawOrder.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"

// What the builders of the board's templates share.
namespace hm::art {

using BlockType = SpawnStringBlockType;
using EffectType = SpawnStringEffectType;
using PlayingType = SpawnStringGamePlayingType;

inline constexpr float kCell = BoardManager::slotoffset;
inline constexpr int kMaxHitPoints = 3;
// Code moves and scales a piece's root, so its picture is on this child, and clips animate that.
inline constexpr const char* kBody = "Body";

// One of the six candy colours.
struct Flavour {
    int id;
    Color base;
    Color light;

    std::string_view Name() const { return BoardManager::chipTypes[static_cast<std::size_t>(id)]; }
    std::string_view Letter() const { return BoardManager::chipTypesSimple[static_cast<std::size_t>(id)]; }
    std::string Candy(ChipType type = ChipType::SimpleChip) const { return BoardSprites::OfChip(type, id); }
};

inline constexpr std::array<Flavour, kChipColorCount> kFlavours = {{
    {0, Color::Hex(0xff2d4d), Color::Hex(0xff8a88)},
    {1, Color::Hex(0xff8c18), Color::Hex(0xffc060)},
    {2, Color::Hex(0xffdc28), Color::Hex(0xfff58a)},
    {3, Color::Hex(0x48d430), Color::Hex(0xa8f468)},
    {4, Color::Hex(0x28a4ff), Color::Hex(0x80e0ff)},
    {5, Color::Hex(0xb440f8), Color::Hex(0xe098ff)},
}};
inline constexpr Color kWhite = Color::White();
inline constexpr Color kGold = Color::Hex(0xffd24d);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
inline constexpr Color kPink = Color::Hex(0xff74b4);
inline constexpr Color kChocolate = Color::Hex(0xa86034);

std::vector<Color> AllFlavours();

// Under the name that the kind has in its table.
void Register(BlockType type, Builder builder);
void Register(EffectType type, Builder builder);
void Register(PlayingType type, Builder builder);
// One template for each flavour: the kinds from `red` on, or the names that end in the flavours' letters.
using FlavourBuilder = void (*)(GameObject& root, const Flavour& flavour);
template <class Type>
void RegisterFlavours(Type red, FlavourBuilder build) {
    for (const Flavour& flavour : kFlavours) {
        Register(red + flavour.id, [&flavour, build](GameObject& root) { build(root, flavour); });
    }
}
void RegisterFlavours(const char* prefix, FlavourBuilder build);
// A template that is only a picture.
void RegisterPicture(std::string name, const std::string& sprite, int order);

SpriteRenderer& AddPicture(GameObject& parent, Sprite sprite, int order, std::string name = kBody);
// A picture in an effect: it covers the whole board.
SpriteRenderer& AddActor(GameObject& parent, Sprite sprite, std::string name = kBody);
// Puts an effect that leaves the board in front of the head-up display. Call it before adding children.
void LiftOverDisplay(GameObject& root);

// A block that never moves.
template <class Block>
void RegisterStillBlock(const std::string& name) {
    Templates::Register(name, [](GameObject& root) {
        AddPicture(root, BoardSprites::OfBlock(root.Add<Block>().blockType), DrawOrder::kBlock);
    });
}

// A clip event that changes the body's picture.
Clip::Handler Show(Sprite sprite);

// Clips of the body. Each ends in the pose of rest.
Clip Jolt();
Clip Wobble();
Clip PopIn(float seconds);
Clip Sway(float degrees, float seconds);

}  // namespace hm::art
