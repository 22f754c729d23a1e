#pragma once

#include <filesystem>

#include "platform/render/Texture.h"

namespace hm {

/// One sprite's texels, margins included, as the atlas compiler stores them (docs/art.md). They are read when needed.
class ShippedPicture final : public Texture {
public:
    struct Source {
        std::filesystem::path file;
        std::size_t offset = 0, length = 0;
        glm::ivec2 size{0};
    };

    explicit ShippedPicture(Source source) : source_(std::move(source)) {}

    glm::ivec2 Size() const override { return source_.size; }
    /// In bands from the top. What is damaged is logged, and comes out clear.
    void Read(std::size_t revision, const Sink& sink) const override;
    Place Locate() const override;

private:
    Source source_;
};

}  // namespace hm
