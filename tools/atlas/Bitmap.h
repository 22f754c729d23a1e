#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hm::atlas {

struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// RGBA with straight alpha, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Texel fill = {});

    static Bitmap Read(const std::filesystem::path& png);
    void Write(const std::filesystem::path& png) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Texel& At(int x, int y) { return texels_[static_cast<size_t>(y * width_ + x)]; }
    const Texel& At(int x, int y) const { return texels_[static_cast<size_t>(y * width_ + x)]; }

    // Gives transparent texels the colour of their most opaque neighbour, so that filtering adds no dark fringe.
    void Bleed();
    // Copies a picture to (margin, margin) and repeats its edges outwards over the rest.
    void FillAround(const Bitmap& picture, int margin);
    // Draws a picture over this opaque one.
    void Blend(const Bitmap& picture, int left, int top);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Texel> texels_;
};

}  // namespace hm::atlas
