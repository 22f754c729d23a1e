#include "platform/render/SpritePages.h"

#include <span>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace hm {
namespace {

// The first page holds all that a level shows, however its effects interleave; the second takes a shop over it.
constexpr glm::ivec2 kFirstPageSize{2048, 2048}, kFurtherPageSize{2048, 1024};
constexpr std::size_t kSharedPageBudget = 2;
// A picture that would take more of the first page than this, such as a backdrop, gets a page of its own, so that it
// does not crowd what a level shows onto a second one.
constexpr int kLargestSharedArea = kFirstPageSize.x * kFirstPageSize.y / 6;

}  // namespace

class SpritePages::Page final : public Texture {
public:
    explicit Page(glm::ivec2 size) : size_(size), skyline_(std::size_t(size.x)) {
        stbrp_init_target(&packer_, size.x, size.y, skyline_.data(), size.x);
    }

    /// Nothing when there is no room.
    std::optional<Place> Add(const Texture& picture) {
        stbrp_rect box{.w = picture.Size().x, .h = picture.Size().y};
        if (!stbrp_pack_rects(&packer_, &box, 1)) return std::nullopt;
        entries_.push_back({&picture, {box.x, box.y}});
        const Vec2 corner = Vec2(box.x, box.y) / Vec2(size_);
        return Place{this, Rect::Between(corner, corner + Vec2(picture.Size()) / Vec2(size_))};
    }

    glm::ivec2 Size() const override { return size_; }
    std::size_t Revision() const override { return entries_.size(); }
    bool IsOftenShrunk() const override { return size_ == kFirstPageSize || size_ == kFurtherPageSize; }

    void Read(std::size_t revision, const Sink& sink) const override {
        for (const Entry& entry : std::span(entries_).subspan(revision)) {
            entry.picture->Read(0, [&](glm::ivec2 at, Pixels piece) { sink(entry.corner + at, std::move(piece)); });
        }
    }

private:
    struct Entry {
        const Texture* picture;
        glm::ivec2 corner;
    };

    glm::ivec2 size_;
    stbrp_context packer_{};
    std::vector<stbrp_node> skyline_;
    std::vector<Entry> entries_;
};

SpritePages::SpritePages() : budget_(kSharedPageBudget) {}
SpritePages::~SpritePages() = default;

SpritePages& SpritePages::Shared() {
    static SpritePages pages;
    return pages;
}

Texture::Place SpritePages::Find(const Texture& picture) {
    Texture::Place& place = places_[&picture];
    if (!place.page) place = Pack(picture);
    return place;
}

Texture::Place SpritePages::Pack(const Texture& picture) {
    if (picture.Size().y > kFurtherPageSize.y || picture.Size().x * picture.Size().y > kLargestSharedArea) {
        return backdrops_.emplace_back(std::make_unique<Page>(picture.Size()))->Add(picture).value();
    }
    for (const auto& page : shared_) {
        if (const auto place = page->Add(picture)) return *place;
    }
    const glm::ivec2 size = shared_.empty() ? kFirstPageSize : kFurtherPageSize;
    return shared_.emplace_back(std::make_unique<Page>(size))->Add(picture).value();
}

void SpritePages::Clear() {
    places_.clear();
    shared_.clear();
    backdrops_.clear();
    budget_ = kSharedPageBudget;
}

void SpritePages::AllowMore() {
    if (IsCrowded()) budget_ = shared_.size() + 1;
}

}  // namespace hm
