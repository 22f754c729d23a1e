#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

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
    static std::optional<Pixels> Load(const std::filesystem::path& file);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Bytes in a row.
    int Pitch() const { return width * int(sizeof(Rgba)); }
    Rgba& At(int x, int y) { return data[Index(x, y)]; }
    Rgba At(int x, int y) const { return data[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }
};

/// A source of texels. Whoever draws keeps its own copy, known by `Id`, for as long as it is in use.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::uint64_t Id() const { return id_; }
    virtual Pixels Read() const = 0;

    /// A band of rows whose texels changed.
    struct Change {
        int top = 0;
        Pixels rows;
    };
    /// Only a texture that grows, as a page of glyphs does, goes past revision 0.
    virtual std::size_t Revision() const { return 0; }
    virtual Change ChangeSince(std::size_t /*revision*/) const { return {}; }

private:
    static inline std::uint64_t count_ = 0;
    std::uint64_t id_ = ++count_;
};

}  // namespace hm
