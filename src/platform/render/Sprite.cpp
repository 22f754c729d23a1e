/*
 * Supplies sprites from two sources: names are looked up in an index of the shipped atlases, and
 * loose pixels get a texture of their own. Either way a sprite holds a pointer to its data, which
 * keeps a loose texture alive but merely refers to a shipped one. Slicing cuts the picture into
 * quads whose borders are not stretched with the middle.
 */
#include "platform/render/Sprite.h"

#include <deque>
#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/render/ShippedPicture.h"
#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

namespace hm {
namespace {

struct LoosePicture final : Texture {
    glm::ivec2 Size() const override { return {pixels.width, pixels.height}; }
    void Read(std::size_t /*revision*/, const Sink& sink) const override { sink({0, 0}, pixels); }

    Pixels pixels;
    Sprite::Data sprite;
};

// The indexes of the shipped atlases, which never change and so serve every launch.
class Atlases {
public:
    // The first lookup reads the indexes; later ones only search the map.
    static const Sprite::Data* Find(std::string_view name) {
        static const Atlases atlases;
        const auto found = atlases.byName_.find(name);
        return found == atlases.byName_.end() ? nullptr : found->second;
    }

private:
    Atlases() {
        std::error_code noFolder;
        // Without the folder, the error code makes this an empty loop, and no name is found.
        for (const auto& entry : std::filesystem::directory_iterator(Resources::Path("art"), noFolder)) {
            if (entry.path().extension() != ".json") continue;
            // One bad index does not keep the others from loading; what it added before the
            // failure stays.
            try {
                ReadIndex(entry.path());
            } catch (const std::exception& error) {
                Log::Error("Cannot read {}: {}", entry.path().string(), error.what());
            }
        }
    }

    void ReadIndex(std::filesystem::path file) {
        const auto index = nlohmann::json::parse(std::ifstream(file));
        file.replace_extension(".texels");
        // Each index numbers its pictures from zero. If three are already loaded, its picture 1 is
        // the fifth overall.
        const std::size_t firstPicture = pictures_.size();
        for (const auto& picture : index.at("pictures")) {
            const glm::ivec2 size(picture.at("width").get<int>(), picture.at("height").get<int>());
            pictures_.emplace_back(ShippedPicture::Source{file, picture.at("offset"), picture.at("length"), size});
        }
        for (const auto& [name, entry] : index.at("sprites").items()) {
            Add(name, entry, pictures_.at(firstPicture + entry.at("picture").get<std::size_t>()));
        }
    }

    void Add(const std::string& name, const nlohmann::json& entry, const Texture& picture) {
        const Vec2 texels = picture.Size();
        const auto [x, y, w, h] = entry.at("rect").get<std::array<float, 4>>();
        const auto [width, height] = entry.at("size").get<std::array<float, 2>>();
        const auto [left, top, right, bottom] = entry.at("border").get<std::array<float, 4>>();
        // The height is negative because texture rows count downwards: in a 100 by 50 picture, the
        // rect 10, 5, 20, 10 gives 0.1, 0.3, 0.2, -0.2.
        const Rect uv{x / texels.x, (y + h) / texels.y, w / texels.x, -h / texels.y};
        sprites_.push_back({name, &picture, uv, {width, height}, {left, top, right, bottom}});
        byName_[sprites_.back().name] = &sprites_.back();
    }

    // Deques, because growing at the end leaves their elements in place: the sprites and the map
    // point at them.
    std::deque<ShippedPicture> pictures_;
    std::deque<Sprite::Data> sprites_;
    std::unordered_map<std::string_view, const Sprite::Data*> byName_;
};

// Borders wanting 40 in a room of 30 get 0.75. Where nothing is wanted the share is 1, which also
// avoids dividing by zero.
float ShareThatFits(float room, float wanted) {
    return wanted > room && wanted > 0 ? std::max(room, 0.0f) / wanted : 1;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    const Data* found = Atlases::Find(name);
    // An unknown name leaves the pointer null, so data() falls back to the empty sprite.
    if (!found) Log::Missing("sprite", name);
    data_ = {std::shared_ptr<const Data>(), found};  // shipped sprites need no owner, and so no counting
}

bool Sprite::Exists(std::string_view name) { return Atlases::Find(name) != nullptr; }

Sprite Sprite::FromFileBytes(std::string_view bytes) {
    auto pixels = Pixels::Decode(bytes);
    return pixels ? FromPixels(std::move(*pixels)) : Sprite();
}

Sprite Sprite::FromPixels(Pixels pixels) {
    const auto picture = std::make_shared<LoosePicture>();
    picture->sprite = {.texture = picture.get(), .uv = {0, 1, 1, -1}, .size = Vec2(pixels.width, pixels.height)};
    picture->pixels = std::move(pixels);
    Sprite sprite;
    // Shares ownership of the whole picture while pointing at the data inside it.
    sprite.data_ = {picture, &picture->sprite};
    return sprite;
}

const Sprite::Data& Sprite::data() const {
    static const Data kNone;
    return data_ ? *data_ : kNone;
}

void Sprite::AppendSliced(std::vector<Quad>& quads, const Rect& area, Color color, bool fillCenter) const {
    const auto [left, top, right, bottom] = SliceBorder();
    if (SliceBorder() == Border()) return quads.push_back(Stretched(area, color));

    // The smaller share shrinks all four borders alike, so that the corners keep their
    // proportions.
    const float share = std::min(ShareThatFits(area.width, left + right), ShareThatFits(area.height, top + bottom));
    const Vec2 low(left, bottom), high(right, top);
    const std::array cuts{area.Min(), area.Min() + low * share, area.Max() - high * share, area.Max()};
    // These cuts ignore the share: a shrunken border still shows its full part of the picture.
    const std::array uvs{Uv(Vec2(0)), Uv(low / Size()), Uv(1.0f - high / Size()), Uv(Vec2(1))};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect::Between({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
            };
            // When the borders take all the room, the middle cells have no area and are left out.
            if (cell(cuts).IsEmpty() || (!fillCenter && row == 1 && column == 1)) continue;
            quads.push_back(Quad::Upright(cell(cuts), color, data().texture, cell(uvs)));
        }
    }
}

}  // namespace hm
