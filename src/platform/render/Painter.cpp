/*
 * Draws a `DrawList` through an SDL renderer and keeps an SDL texture for each page in use.
 * `Paint` brings the textures up to date first, then submits the batches in their order. Where the
 * renderer accepts the premultiplied blend mode, texels are premultiplied on upload and points go
 * out as they are. Otherwise the texels stay as they came, and the points pass through
 * `SoftwareQuads` and the stock modes. On OpenGL, textures that are often shrunk also get a
 * half-size level, computed here.
 */
#include "platform/render/Painter.h"

#include <utility>

#include <SDL_opengl.h>

#include "platform/render/SoftwareQuads.h"

namespace hm {
namespace {

// Art is made at twice its size, which plain filtering reduces well. The bias keeps the half-size level for where
// that would shimmer; the atlases' padding allows no smaller one.
constexpr int kSmallestMipLevel = 1;
// Only the nearest level is sampled, so the half-size one takes over when art is reduced by more
// than 2^1.25, about 2.4 times.
constexpr float kMipBias = -0.75f;

// The source is added to the target times (1 - source alpha). Paint and light, which has alpha 0,
// can thus share one mode and one batch.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Premultiply(Pixels& pixels) {
    for (Rgba& texel : pixels.data) {
        if (texel.a == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where plain division would give 100.
        const auto scaled = [alpha = texel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
    }
}

// Averages blocks of two by two texels in place. Each result lands at or before the block it came
// from, so nothing unread is overwritten. An odd last row or column is left out.
void Halve(Pixels& pixels) {
    const int width = pixels.width / 2, height = pixels.height / 2;
    Rgba* out = pixels.data.data();
    for (int y = 0; y < height; ++y) {
        const Rgba *upper = &pixels.At(0, 2 * y), *lower = &pixels.At(0, 2 * y + 1);
        for (int x = 0; x < width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return std::uint8_t(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            *out++ = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    pixels.width = width;
    pixels.height = height;
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool UsesOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// SDL has no mipmaps of its own, but lends its texture to OpenGL, which gives it its real size as well.
void AllocateMipLevels(SDL_Texture* texture, glm::ivec2 size) {
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    const auto setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    // Without this limit OpenGL would expect levels down to a single texel and treat the texture
    // as incomplete.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (int level = 0; level <= kSmallestMipLevel; ++level) {
        GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, size.x >> level,
                                                           size.y >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SDL_GL_UnbindTexture(texture);
}

void FillMipLevels(SDL_Texture* texture, glm::ivec2 corner, Pixels piece) {
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    // Zero means that rows follow each other without a gap; a length left set by another upload
    // would skew them.
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    const auto fill = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
    for (int level = 0; level <= kSmallestMipLevel; ++level) {
        if (level > 0) Halve(piece);
        // Corner (64, 32) becomes (32, 16) at level 1, so the levels line up for even corners.
        fill(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, piece.width, piece.height, GL_RGBA,
             GL_UNSIGNED_BYTE, piece.data.data());
    }
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

Painter::Painter(SDL_Window& window, Uint32 rendererFlags) : renderer_(SDL_CreateRenderer(&window, -1, rendererFlags)) {
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) ThrowSdlError("Cannot draw in the window");
    // This one result decides both how texels are uploaded and how points are drawn, so the two
    // must always be switched together.
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer(), PremultipliedBlend()) == 0;
}

void Painter::Paint(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) Prepare(*batch.texture);
    }

    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? textures_[batch.textureId].texture.get() : nullptr;
        // The texture could not be created. Passing null on would paint its quads in plain colour
        // instead.
        if (batch.texture && !texture) continue;
        if (premultiplies_) {
            Submit(texture, PremultipliedBlend(), batch.points);
        } else {
            PaintUnpremultiplied(texture, batch.points);
        }
    }
}

void Painter::Prepare(const Texture& source) {
    if (!textures_.contains(source.Id())) textures_.emplace(source.Id(), Obtain(source));
    Loaded& loaded = textures_.at(source.Id());
    // A failed texture keeps its empty entry, so its creation is not tried again in every frame.
    if (!loaded.texture || loaded.revision == source.Revision()) return;
    source.Read(std::exchange(loaded.revision, source.Revision()),
                [&](glm::ivec2 corner, Pixels piece) { Upload(loaded, corner, std::move(piece)); });
}

// The next scene's pages are the same size as the last one's, so they take over their textures.
Painter::Loaded Painter::Obtain(const Texture& source) {
    const auto spare = std::ranges::find_if(textures_, [&](const auto& entry) {
        const Loaded& old = entry.second;
        // Only the texture of a page that no longer exists may be taken, and size and levels must
        // match because they are fixed at creation.
        return old.source.expired() && old.size == source.Size() && old.hasMipLevels == NeedsMipLevels(source);
    });
    if (spare == textures_.end()) {
        // Textures of vanished pages are released before the new one is allocated, so they do not
        // take up memory side by side.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
        return Allocate(source);
    }
    Loaded loaded = std::move(textures_.extract(spare).mapped());
    loaded.source = source.Lifetime();
    // The old page's revision must not be mistaken for one of the new page.
    loaded.revision = 0;
    return loaded;
}

Painter::Loaded Painter::Allocate(const Texture& source) const {
    const bool hasMipLevels = NeedsMipLevels(source);
    const glm::ivec2 size = hasMipLevels ? glm::ivec2(1) : source.Size();
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (texture && hasMipLevels) AllocateMipLevels(texture.get(), source.Size());
    return {std::move(texture), source.Lifetime(), source.Size(), hasMipLevels};
}

bool Painter::NeedsMipLevels(const Texture& source) const { return source.IsOftenShrunk() && UsesOpenGl(renderer()); }

void Painter::Upload(const Loaded& loaded, glm::ivec2 corner, Pixels piece) const {
    // Comes before the halving, so that the colour of transparent texels does not bleed into the
    // averages.
    if (premultiplies_) Premultiply(piece);
    if (loaded.hasMipLevels) return FillMipLevels(loaded.texture.get(), corner, std::move(piece));
    const SDL_Rect area{corner.x, corner.y, piece.width, piece.height};
    SDL_UpdateTexture(loaded.texture.get(), &area, piece.data.data(), piece.Pitch());
}

// The software renderer has only the stock blend modes, so light and paint go out in separate runs.
void Painter::PaintUnpremultiplied(SDL_Texture* texture, std::span<const DrawList::Point> points) {
    while (!points.empty()) {
        const bool light = SoftwareQuads::IsLight(points.first<4>());
        run_.clear();
        // Stops at the first quad of the other kind and does not gather them across the batch:
        // quads may overlap, so their order has to stay.
        for (; !points.empty() && SoftwareQuads::IsLight(points.first<4>()) == light; points = points.subspan(4)) {
            SoftwareQuads::Append(run_, points.first<4>());
        }
        Submit(texture, light ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, run_);
    }
}

void Painter::Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const DrawList::Point> points) {
    const std::size_t indexCount = points.size() / 4 * 6;
    // The indices depend only on a quad's position in the list, so the array is shared by all
    // batches and only ever grows. The second quad gets 7 4 5 and 7 5 6.
    while (indices_.size() < indexCount) {
        const int first = int(indices_.size() / 6 * 4);
        for (int corner : {3, 0, 1, 3, 1, 2}) indices_.push_back(first + corner);
    }

    // Geometry without a texture takes its blend mode from the renderer.
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer(), mode);
    constexpr int kStride = sizeof(DrawList::Point);
    // SDL reads the three attributes straight from the interleaved points, stepping by the size of
    // a point. `front` needs at least one point.
    const auto& [position, color, uv] = points.front();
    SDL_RenderGeometryRaw(renderer(), texture, &position.x, kStride, reinterpret_cast<const SDL_Color*>(&color),
                          kStride, &uv.x, kStride, int(points.size()), indices_.data(), int(indexCount), sizeof(int));
}

}  // namespace hm
