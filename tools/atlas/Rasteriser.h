#pragma once

#include <filesystem>
#include <vector>

#include "Bitmap.h"
#include "Sources.h"

namespace hm::atlas {

// One bitmap per sprite, empty for an alias. Renderings are kept in `cache` by the hash of their source; stale ones are
// removed.
std::vector<Bitmap> Rasterise(const std::vector<SpriteSource>& sprites, const std::filesystem::path& cache);

}  // namespace hm::atlas
