#pragma once

#include <cstdint>
#include <string_view>

namespace hm {

/// Values of `GameObject::layer`, which decides the cameras that see an object.
namespace Layer {
enum Id : int { Default, Background, GameEffect, UIInGame, UI, Popup, CoinBar, Overlay, System };
}

template <class... Layers>
constexpr std::uint32_t LayerMask(Layers... layers) {
    return ((1u << layers) | ...);
}

/// Within one camera, later sorting layers cover earlier ones.
namespace SortingLayer {
enum Id : int { Background = -1, Default, GameEffect, Overlay };

/// An empty or unknown name is the default layer.
constexpr int NameToID(std::string_view name) {
    return name == "Background"   ? Background
           : name == "GameEffect" ? GameEffect
           : name == "Overlay"    ? Overlay
                                  : Default;
}
}  // namespace SortingLayer

}  // namespace hm
