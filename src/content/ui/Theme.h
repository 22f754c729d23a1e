#pragma once

#include "platform/render/text/TextStyle.h"
#include "platform/scene/Geometry.h"

namespace hm {

/// The colours in which buttons, badges and plates come. Green confirms, blue shows an advertisement, orange costs
/// coins and pink leaves.
enum class Tone { Green, Pink, Blue, Orange, Purple, Grey };

/// How a label is lettered. Its outline and shadow follow its size.
struct Lettering {
    Font font = Font::Body;
    float size = 26;
    Color color;
    Color bottomColor = Color::Clear();  ///< Clear for plain letters.
    Color outline = Color::Clear();      ///< Clear for none.
    Vec2 alignment{0.5f, 0.5f};

    constexpr Lettering Sized(float newSize) const { return {font, newSize, color, bottomColor, outline, alignment}; }
    constexpr Lettering Aligned(Vec2 anchor) const { return {font, size, color, bottomColor, outline, anchor}; }
    constexpr Lettering Outlined(Color edge) const { return {font, size, color, bottomColor, edge, alignment}; }
};

/// The palette, which assets/art/_interface.svg repeats for the pictures.
namespace Theme {

inline constexpr Color kPlum = Color::Hex(0x3a1547);
inline constexpr Color kBerry = Color::Hex(0xe8457f);
inline constexpr Color kCream = Color::Hex(0xfff6e2);
inline constexpr Color kCocoa = Color::Hex(0x74381f);
inline constexpr Color kToffee = Color::Hex(0x9c5f33);
inline constexpr Color kHoney = Color::Hex(0xffcd38);
inline constexpr Color kMint = Color::Hex(0x5fe0c0);
inline constexpr Color kSky = Color::Hex(0x5cc4fb);
inline constexpr Color kShade = Color::Hex(0x1c0830, 0.72f);  ///< Over what lies behind a popup.

/// The outline of letters on something of that tone.
constexpr Color Edge(Tone tone) {
    constexpr std::uint32_t kEdges[] = {0x17601b, 0x85124a, 0x163f8c, 0x8f3a08, 0x421c7c, 0x52466a};
    return Color::Hex(kEdges[int(tone)]);
}

// Outlined, for any background.
inline constexpr Lettering kTitle{Font::Heading, 36, Color::White(), Color::Hex(0xffe9b8), Edge(Tone::Pink)};
inline constexpr Lettering kBold{Font::Heading, 28, Color::White(), Color::Clear(), kPlum};
inline constexpr Lettering kGolden{Font::Heading, 44, Color::Hex(0xfffbd8), kHoney, kPlum};
// On cream.
inline constexpr Lettering kHeading{Font::Heading, 28, kCocoa};
inline constexpr Lettering kBody{Font::Body, 26, kCocoa};
inline constexpr Lettering kCaption{Font::Body, 18, kToffee};

}  // namespace Theme

/// The order in which the cameras draw. The board's are 0 and 3, and the coin bar moves between 1 and 13.
namespace CameraDepth {
inline constexpr float kBackdrop = -1, kLobby = 0, kCoinBar = 1, kDisplay = 2, kPopups = 10, kOverlays = 15;
}

}  // namespace hm
