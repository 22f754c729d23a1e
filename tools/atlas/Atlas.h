#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Sources.h"

namespace hm::atlas {

// Compresses the bitmaps, one per sprite, and writes <name>.json and <name>.texels into `folder`.
void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                const std::filesystem::path& folder, const std::string& name);

// Draws the sprites whose names contain `filter` side by side, in name order.
void WriteContactSheet(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                       const std::string& filter, const std::filesystem::path& png);

// Writes the sprites that ask for it into `folder` as files of their own.
void WritePngs(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
               const std::filesystem::path& folder);

}  // namespace hm::atlas
