/*
 * Stores a picture as one block of texels, row after row, and moves it to and from PNG files with
 * libpng's simplified interface. The other methods prepare pictures for filtering (Bleed,
 * FillAround) or draw one on another (Blend). All of them go through At, which does no range
 * check, so each loop or its caller has to keep the coordinates inside.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace hm::atlas {
namespace {

void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

// Looks at the 3 by 3 block around the texel, cut off at the bitmap's edges. On a tie the earlier
// find stays, and the texel itself is returned when no neighbour is more opaque.
Texel MostOpaqueNear(const Bitmap& bitmap, int x, int y) {
    Texel best = bitmap.At(x, y);
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.Height() - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.Width() - 1); ++nx) {
            if (bitmap.At(nx, ny).a > best.a) best = bitmap.At(nx, ny);
        }
    }
    return best;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Texel fill)
    : width_(width), height_(height), texels_(static_cast<size_t>(width * height), fill) {}

Bitmap Bitmap::Read(const std::filesystem::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_file(&image, png.c_str()), image, png);
    // Set between the two read calls, this makes libpng convert whatever the file holds to four
    // bytes a texel, the layout of Texel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    Check(png_image_finish_read(&image, nullptr, bitmap.texels_.data(), 0, nullptr), image, png);
    return bitmap;
}

void Bitmap::Write(const std::filesystem::path& png) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    Check(png_image_write_to_file(&image, png.c_str(), 0, texels_.data(), 0, nullptr), image, png);
}

void Bitmap::Bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a != 0) continue;
            At(x, y) = MostOpaqueNear(*this, x, y);
            // Back to zero, so the texel stays invisible and is never picked as a source itself.
            // Colour therefore spreads by one texel only, even though the bitmap is changed in
            // place.
            At(x, y).a = 0;
        }
    }
}

void Bitmap::FillAround(const Bitmap& picture, int margin) {
    for (int y = 0; y < height_; ++y) {
        // With margin 2 and a picture 5 high, rows 0 to 2 copy row 0, row 3 copies row 1, and rows
        // 6 and up copy row 4. The picture must not be empty, or the upper bound would be -1.
        const int row = std::clamp(y - margin, 0, picture.height_ - 1);
        for (int x = 0; x < width_; ++x) At(x, y) = picture.At(std::clamp(x - margin, 0, picture.width_ - 1), row);
    }
}

void Bitmap::Blend(const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y) {
        for (int x = 0; x < picture.width_; ++x) {
            const Texel over = picture.At(x, y);
            auto mix = [&](int below, int above) {
                // The difference may be negative: 200 below and 100 above at alpha 51 give 200 -
                // 20 = 180.
                return static_cast<uint8_t>(below + (above - below) * over.a / 255);
            };
            Texel& under = At(left + x, top + y);
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
        }
    }
}

}  // namespace hm::atlas
