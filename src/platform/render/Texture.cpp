/*
 * Decodes PNG or JPEG bytes into RGBA pixels by way of an SDL surface, and writes pixels back out
 * as PNG.
 */
#include "platform/render/Texture.h"

#include <stdexcept>

#include <SDL_image.h>

#include "platform/render/Sdl.h"

namespace hm {
namespace {

std::optional<Pixels> FromSurface(SdlPtr<SDL_Surface> surface) {
    // A failed conversion leaves the pointer null, which the next check catches along with a
    // failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Pixels pixels(surface->w, surface->h);
    // Both pitches are given because a surface may pad its rows, while `Pixels` packs them
    // tightly.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.Pitch());
    return pixels;
}

}  // namespace

std::optional<Pixels> Pixels::Decode(std::string_view fileBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), int(fileBytes.size()));
    if (!stream) return std::nullopt;
    SdlPtr<SDL_Surface> surface(IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, false) : nullptr);
    // `IMG_Load_RW` was told not to close the stream, so it is closed here, whether or not the
    // load worked.
    SDL_RWclose(stream);
    return FromSurface(std::move(surface));
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    Pixels copy = *this;
    if (IMG_SavePNG(SurfaceOver(copy).get(), file.c_str()) != 0) ThrowSdlError("Cannot write " + file.string());
}

}  // namespace hm
