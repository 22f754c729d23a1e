#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace hm::atlas {

// One sprite with every variant and shared definition resolved.
struct SpriteSource {
    std::string name;
    std::string svg;  // a complete document, sized in texels
    double width = 0;
    double height = 0;
    std::array<double, 4> border{};
    std::string png;   // a file to write it to as well, for use outside the game
    std::string same;  // for an alias, the sprite whose picture it shares; it has nothing else but a name
};

// The sprites of an atlas folder, sorted by name. The format is described in docs/art.md.
std::vector<SpriteSource> ReadSources(const std::filesystem::path& folder);

}  // namespace hm::atlas
