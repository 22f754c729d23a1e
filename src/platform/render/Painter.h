#pragma once

#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Sdl.h"

namespace hm {

/// Paints draw lists into a window's back buffer: with OpenGL where there is any, otherwise in software. It loads a
/// texture when it first paints with it, and lets go of those long unused whenever it has to load another.
class Painter {
public:
    /// Throws when the window cannot be drawn on at all.
    Painter(SDL_Window& window, Uint32 rendererFlags);

    SDL_Renderer* renderer() const { return renderer_.get(); }

    void Paint(const DrawList& list);
    /// For when the graphics driver has lost them.
    void ForgetTextures() { textures_.clear(); }

private:
    struct Loaded {
        SdlPtr<SDL_Texture> texture;
        std::size_t revision = 0;
        Uint64 lastUse = 0;
    };

    SDL_Texture* Prepare(const Texture& source);
    Loaded Load(const Texture& source);
    void Upload(SDL_Texture* texture, int top, Pixels& rows);
    void PaintUnpremultiplied(SDL_Texture* texture, std::span<const DrawList::Point> points);
    void Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const DrawList::Point> points);

    SdlPtr<SDL_Renderer> renderer_;
    bool premultiplies_ = false;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    Uint64 now_ = 0;
    std::vector<int> indices_;
    std::vector<DrawList::Point> run_;
};

}  // namespace hm
