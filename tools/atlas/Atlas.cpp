#include "Atlas.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hm::atlas {
namespace {

constexpr int kPageSize = 2048;
constexpr int kMargin = 2;
constexpr int kSheetWidth = 1800;
constexpr int kSheetGap = 4;
constexpr Texel kSheetColour{58, 52, 106, 255};

// Places on one page; a box's id is its sprite's index.
using Page = std::vector<stbrp_rect>;

stbrp_rect Box(size_t sprite, const Bitmap& bitmap) {
    return {static_cast<int>(sprite), bitmap.Width() + 2 * kMargin, bitmap.Height() + 2 * kMargin, 0, 0, 0};
}

// Takes what fits out of `waiting`.
Page FillPage(Page& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    Page page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    return page;
}

std::vector<Page> Pack(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps) {
    std::map<std::string, Page> groups;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const stbrp_rect box = Box(i, bitmaps[i]);
        if (std::max(box.w, box.h) > kPageSize) {
            throw std::runtime_error(fmt::format("'{}' is larger than a page: lower its scale", sprites[i].name));
        }
        if (sprites[i].same.empty()) groups[sprites[i].page].push_back(box);
    }
    std::vector<Page> pages;
    for (auto& [name, waiting] : groups) {
        while (!waiting.empty()) pages.push_back(FillPage(waiting));
    }
    return pages;
}

void AddAliases(const std::vector<SpriteSource>& sprites, nlohmann::json& entries) {
    for (const SpriteSource& sprite : sprites) {
        if (sprite.same.empty()) continue;
        if (!entries.contains(sprite.same)) throw std::runtime_error(fmt::format("unknown sprite '{}'", sprite.same));
        entries[sprite.name] = entries[sprite.same];
    }
}

Bitmap Canvas(const Page& page, Texel fill) {
    int width = 1, height = 1;
    for (const stbrp_rect& box : page) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    return {width, height, fill};
}

nlohmann::json Entry(const SpriteSource& sprite, const stbrp_rect& box, size_t page) {
    return {{"page", page},
            {"rect", {box.x + kMargin, box.y + kMargin, box.w - 2 * kMargin, box.h - 2 * kMargin}},
            {"size", {sprite.width, sprite.height}},
            {"border", sprite.border}};
}

}  // namespace

void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    nlohmann::json index{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (const Page& page : Pack(sprites, bitmaps)) {
        const size_t number = index["pages"].size();
        Bitmap canvas = Canvas(page, {});
        for (const stbrp_rect& box : page) {
            const auto i = static_cast<size_t>(box.id);
            canvas.Paste(bitmaps[i], box.x + kMargin, box.y + kMargin, kMargin);
            index["sprites"][sprites[i].name] = Entry(sprites[i], box, number);
        }
        const std::string file = number == 0 ? name + ".png" : fmt::format("{}-{}.png", name, number);
        canvas.Write(folder / file);
        index["pages"].push_back({{"file", file}, {"width", canvas.Width()}, {"height", canvas.Height()}});
    }
    AddAliases(sprites, index["sprites"]);
    std::ofstream stream(folder / (name + ".json"));
    if (!(stream << index << std::endl)) throw std::runtime_error("cannot write the index");
}

void WriteContactSheet(const std::vector<SpriteSource>& sprites, const std::vector<Bitmap>& bitmaps,
                       const std::string& filter, const std::filesystem::path& png) {
    Page page;
    int x = 0, y = 0, bottom = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i].same.empty() || sprites[i].name.find(filter) == std::string::npos) continue;
        stbrp_rect& box = page.emplace_back(Box(i, bitmaps[i]));
        if (x + box.w > kSheetWidth) x = 0, y = bottom;
        box.x = x;
        box.y = y;
        x += box.w + kSheetGap;
        bottom = std::max(bottom, y + box.h + kSheetGap);
    }
    Bitmap sheet = Canvas(page, kSheetColour);
    for (const stbrp_rect& box : page)
        sheet.Blend(bitmaps[static_cast<size_t>(box.id)], box.x + kMargin, box.y + kMargin);
    sheet.Write(png);
}

}  // namespace hm::atlas
