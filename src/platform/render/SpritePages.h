#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace hm {

/// Packs the shipped pictures into pages as they are first drawn. So only what has been on screen costs memory, what
/// shows together shares a draw call, and a new picture costs no more time than its own texels.
class SpritePages {
public:
    static SpritePages& Shared();

    /// `picture` has even sides of at most 2048, and lives as long as the program.
    Texture::Place Find(const Texture& picture);

    /// Starts afresh. Best done when all that is on screen changes anyway; never between gathering and painting.
    void Clear();
    /// Whether the pages have outgrown their budget.
    bool IsCrowded() const { return shared_.size() > budget_; }
    /// When crowded, stretches the budget until the next `Clear`, to leave room beyond what is there now.
    void AllowMore();

private:
    class Page;

    SpritePages();
    ~SpritePages();
    Texture::Place Pack(const Texture& picture);

    std::unordered_map<const Texture*, Texture::Place> places_;
    std::vector<std::unique_ptr<Page>> shared_, backdrops_;
    std::size_t budget_;
};

}  // namespace hm
