#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

/// A picture in memory: rows from the top, alpha not premultiplied.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int columns, int rows, Rgba fill = {}) : width(columns), height(rows), data(Index(0, rows), fill) {}

    /// Nothing when it is not a picture.
    static std::optional<Pixels> Decode(std::string_view fileBytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Bytes in a row.
    int Pitch() const { return width * int(sizeof(Rgba)); }
    Rgba& At(int x, int y) { return data[Index(x, y)]; }
    Rgba At(int x, int y) const { return data[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }
};

/// A source of texels. Whoever draws keeps its own copy, known by `Id`, for as long as the source lives.
class Texture {
public:
    /// Takes a piece of the texture, and where its upper left corner belongs.
    using Sink = std::function<void(glm::ivec2 corner, Pixels piece)>;

    /// The area of another texture, in its coordinates, that holds this one's texels.
    struct Place {
        const Texture* page = nullptr;
        Rect uv{0, 0, 1, 1};
    };

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::uint64_t Id() const { return *id_; }
    /// Expires with the texture.
    std::weak_ptr<const void> Lifetime() const { return id_; }

    virtual glm::ivec2 Size() const = 0;
    /// Only a texture that grows, as a page of glyphs does, goes past revision 1.
    virtual std::size_t Revision() const { return 1; }
    /// Hands over what has changed since that revision: since 0, everything.
    virtual void Read(std::size_t revision, const Sink& sink) const = 0;

    /// Where to draw it from in this frame.
    virtual Place Locate() const { return {this}; }
    /// Whether a copy at half the size is worth keeping. Its pieces then have even corners and sizes.
    virtual bool IsOftenShrunk() const { return false; }

private:
    static inline std::uint64_t count_ = 0;
    std::shared_ptr<const std::uint64_t> id_ = std::make_shared<const std::uint64_t>(++count_);
};

}  // namespace hm
