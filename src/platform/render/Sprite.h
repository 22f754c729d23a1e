#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Quad.h"

namespace hm {

struct Pixels;

/// The part of a picture, in logical pixels, that nine-slicing does not stretch.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
};

/// A picture, cheap to copy. Its pivot is its centre. No pixel is loaded until it is drawn.
class Sprite {
public:
    struct Data {
        std::string name;
        const Texture* texture = nullptr;
        Rect uv;
        Vec2 size{0};
        Border border;
    };

    Sprite() = default;
    /// The shipped sprite of that name. An empty name is no sprite; an unknown one is none too, and is logged.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// From the bytes of a PNG or JPEG file, one logical pixel a texel; no sprite when they are not a picture.
    static Sprite FromFileBytes(std::string_view bytes);
    static Sprite FromPixels(Pixels pixels);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return data().name; }
    /// In logical pixels.
    Vec2 Size() const { return data().size; }
    const Border& SliceBorder() const { return data().border; }
    const Data& data() const;

    /// The texture coordinates of a point of the picture, from (0, 0) at its lower left to (1, 1).
    Vec2 Uv(Vec2 fraction) const { return data().uv.Min() + data().uv.Size() * fraction; }

    /// The picture stretched over `area`. No sprite gives a plain rectangle.
    Quad Stretched(const Rect& area, Color color = {}) const {
        return Quad::Upright(area, color, data().texture, data().uv);
    }
    /// Appends the picture nine-sliced over `area`. Borders that do not fit shrink, keeping the corners' shape.
    void AppendSliced(std::vector<Quad>& quads, const Rect& area, Color color = {}, bool fillCenter = true) const;

private:
    std::shared_ptr<const Data> data_;
};

}  // namespace hm
