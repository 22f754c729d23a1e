/*
 * Packs rendered sprites into the atlas files and draws pictures of them for people to look at. In
 * each function `bitmaps[i]` belongs to `sprites[i]`, and an alias, whose `same` is set, gets no
 * picture of its own. WriteAtlas pads and compresses one picture at a time, appends the bytes to
 * one long string and notes where they lie. Aliases are filled in after that loop, because they
 * copy finished entries. The contact sheet and the separate PNG files use the bitmaps without
 * padding.
 */
#include "Atlas.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hm::atlas {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kMargin = 2;
constexpr int kCompressionLevel = 9;
constexpr int kWindowBits = 17;  // the game needs this much memory to unpack a picture, however large
constexpr int kSheetWidth = 1800;
constexpr int kSheetGap = 8;
constexpr Texel kSheetColour{58, 52, 106, 255};

// The sides come out even, so that halving a page never mixes two sprites.
Bitmap WithMargins(const SpriteSource& sprite, const Bitmap& bitmap) {
    // An odd side gains one texel and both ends gain the margin: 5 and 6 both become 10. The
    // largest side that still fits a page is 2044, which becomes 2048.
    const auto padded = [](int side) { return side + side % 2 + 2 * kMargin; };
    Bitmap picture(padded(bitmap.Width()), padded(bitmap.Height()));
    if (std::max(picture.Width(), picture.Height()) > kLargestSide) {
        throw std::runtime_error(fmt::format("'{}' is larger than a page: lower its scale", sprite.name));
    }
    picture.FillAround(bitmap, kMargin);
    return picture;
}

std::string Compress(const Bitmap& picture) {
    const size_t bytes = static_cast<size_t>(picture.Width() * picture.Height()) * sizeof(Texel);
    // The bound covers the worst case, so compression cannot fail for lack of room. The string is
    // cut to the real length afterwards.
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    // Limits how far back a match may reach to 2^17 = 131072 bytes, which is the history an
    // unpacker has to keep.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowBits);
    const size_t length = ZSTD_compress2(context.get(), packed.data(), packed.size(), &picture.At(0, 0), bytes);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    packed.resize(length);
    return packed;
}

// Copies the whole entry, so an alias shares the picture index, rect, size and border. An alias of
// another alias works only when that one comes earlier in the list.
void AddAliases(const std::vector<SpriteSource>& sprites, nlohmann::json& entries) {
    for (const SpriteSource& sprite : sprites) {
        if (sprite.same.empty()) continue;
        if (!entries.contains(sprite.same)) throw std::runtime_error(fmt::format("unknown sprite '{}'", sprite.same));
        entries[sprite.name] = entries[sprite.same];
    }
}

// `rect` is in texels and leaves out the margin and any evening column, while `size` and `border`
// stay in the sprite's own units. A sprite 50 wide at scale 2 has a rect 100 wide and a size of
// 50.
nlohmann::json Entry(const SpriteSource& sprite, const Bitmap& bitmap, size_t picture) {
    return {{"picture", picture},
            {"rect", {kMargin, kMargin, bitmap.Width(), bitmap.Height()}},
            {"size", {sprite.width, sprite.height}},
            {"border", sprite.border}};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a late write error, which the stream's destructor would swallow. A
    // failed open ends up here too.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                const std::filesystem::path& folder, const std::string& name) {
    nlohmann::json pictures = nlohmann::json::array(), entries = nlohmann::json::object();
    std::string texels;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i].same.empty()) continue;
        const Bitmap picture = WithMargins(sprites[i], bitmaps[i]);
        const std::string packed = Compress(picture);
        // The picture's index and offset are both taken before it is appended. Packed lengths of
        // 300 and 500 give offsets 0 and 300.
        entries[sprites[i].name] = Entry(sprites[i], bitmaps[i], pictures.size());
        pictures.push_back({{"offset", texels.size()},
                            {"length", packed.size()},
                            {"width", picture.Width()},
                            {"height", picture.Height()}});
        texels += packed;
    }
    AddAliases(sprites, entries);
    std::filesystem::create_directories(folder);
    WriteFile(folder / (name + ".texels"), texels);
    WriteFile(folder / (name + ".json"), nlohmann::json{{"pictures", pictures}, {"sprites", entries}}.dump());
}

void WriteContactSheet(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                       const std::string& filter, const std::filesystem::path& png) {
    // The sheet's size is known only after the last sprite, so places are gathered first and drawn
    // later.
    std::vector<std::tuple<const Bitmap*, int, int>> places;
    int x = 0, y = 0, right = 1, bottom = 1;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i].same.empty() || sprites[i].name.find(filter) == std::string::npos) continue;
        // A new row starts below the tallest sprite so far. With widths 1000, 700 and 200, the
        // third would begin at 1716 and end at 1916, past 1800, so it wraps. A sprite wider than
        // the sheet gets placed all the same, and the sheet grows to hold it.
        if (x + bitmaps[i].Width() > kSheetWidth) x = 0, y = bottom;
        places.emplace_back(&bitmaps[i], x, y);
        x += bitmaps[i].Width() + kSheetGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + bitmaps[i].Height() + kSheetGap);
    }
    Bitmap sheet(right, bottom, kSheetColour);
    for (const auto& [bitmap, left, top] : places) sheet.Blend(*bitmap, left, top);
    sheet.Write(png);
}

void WritePngs(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
               const std::filesystem::path& folder) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The folder has to exist already, as nothing here creates it.
        if (!sprites[i].png.empty()) bitmaps[i].Write(folder / sprites[i].png);
    }
}

}  // namespace hm::atlas
