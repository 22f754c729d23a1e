#include "platform/render/Painter.h"

#include <utility>

#include <SDL_opengl.h>

#include "platform/render/SoftwareQuads.h"

namespace hm {
namespace {

constexpr Uint64 kUnusedTextureMilliseconds = 5000;

// Art is made at twice its size, which plain filtering reduces well. The bias keeps the half-size level for where
// that would shimmer; the atlases' padding allows no smaller one.
constexpr int kSmallestMipLevel = 1;
constexpr float kMipBias = -0.75f;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Premultiply(Pixels& pixels) {
    for (Rgba& texel : pixels.data) {
        if (texel.a == 255) continue;
        const auto scaled = [alpha = texel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
    }
}

// In place, to spare the memory of a second page.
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

// SDL has no mipmaps of its own, but lends its texture to OpenGL. It uses up `pixels`.
void AddMipLevel(SDL_Renderer* renderer, SDL_Texture* texture, Pixels& pixels) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    if (pixels.width < 2 || pixels.height < 2 || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;

    Halve(pixels);
    const auto setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, pixels.width);
    GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, kSmallestMipLevel, GL_RGBA8, pixels.width,
                                                       pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

Painter::Painter(SDL_Window& window, Uint32 rendererFlags) : renderer_(SDL_CreateRenderer(&window, -1, rendererFlags)) {
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) ThrowSdlError("Cannot draw in the window");
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer(), PremultipliedBlend()) == 0;
}

void Painter::Paint(const DrawList& list) {
    now_ = SDL_GetTicks64();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto found = textures_.find(batch.textureId); found != textures_.end()) found->second.lastUse = now_;
    }

    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? Prepare(*batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        if (premultiplies_) {
            Submit(texture, PremultipliedBlend(), batch.points);
        } else {
            PaintUnpremultiplied(texture, batch.points);
        }
    }
}

SDL_Texture* Painter::Prepare(const Texture& source) {
    if (!textures_.contains(source.Id())) {
        std::erase_if(textures_,
                      [this](const auto& entry) { return now_ - entry.second.lastUse > kUnusedTextureMilliseconds; });
        textures_[source.Id()] = Load(source);
    }

    Loaded& loaded = textures_[source.Id()];
    if (loaded.revision != source.Revision()) {
        Texture::Change change = source.ChangeSince(std::exchange(loaded.revision, source.Revision()));
        Upload(loaded.texture.get(), change.top, change.rows);
    }
    return loaded.texture.get();
}

Painter::Loaded Painter::Load(const Texture& source) {
    Pixels pixels = source.Read();
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Upload(texture.get(), 0, pixels);
        if (source.Revision() == 0) AddMipLevel(renderer(), texture.get(), pixels);
    }
    return {std::move(texture), source.Revision(), now_};
}

void Painter::Upload(SDL_Texture* texture, int top, Pixels& rows) {
    if (premultiplies_) Premultiply(rows);
    const SDL_Rect area{0, top, rows.width, rows.height};
    SDL_UpdateTexture(texture, &area, rows.data.data(), rows.Pitch());
}

// The software renderer has only the stock blend modes, so light and paint go out in separate runs.
void Painter::PaintUnpremultiplied(SDL_Texture* texture, std::span<const DrawList::Point> points) {
    while (!points.empty()) {
        const bool light = SoftwareQuads::IsLight(points.first<4>());
        run_.clear();
        for (; !points.empty() && SoftwareQuads::IsLight(points.first<4>()) == light; points = points.subspan(4)) {
            SoftwareQuads::Append(run_, points.first<4>());
        }
        Submit(texture, light ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, run_);
    }
}

void Painter::Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const DrawList::Point> points) {
    const std::size_t indexCount = points.size() / 4 * 6;
    while (indices_.size() < indexCount) {
        const int first = int(indices_.size() / 6 * 4);
        for (int corner : {3, 0, 1, 3, 1, 2}) indices_.push_back(first + corner);
    }

    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer(), mode);
    constexpr int kStride = sizeof(DrawList::Point);
    const auto& [position, color, uv] = points.front();
    SDL_RenderGeometryRaw(renderer(), texture, &position.x, kStride, reinterpret_cast<const SDL_Color*>(&color),
                          kStride, &uv.x, kStride, int(points.size()), indices_.data(), int(indexCount), sizeof(int));
}

}  // namespace hm
