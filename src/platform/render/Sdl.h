/*
 * Ties SDL's objects to smart pointers and its error text to exceptions.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/render/Texture.h"

namespace hm {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Call it straight after the failure: another SDL call may replace the message.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A surface that shares the picture's memory.
inline SdlPtr<SDL_Surface> SurfaceOver(Pixels& pixels) {
    // SDL does not free memory that it was handed, so the picture must outlive the surface and
    // keep its buffer meanwhile.
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                                  pixels.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace hm
