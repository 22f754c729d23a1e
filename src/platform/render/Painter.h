#pragma once

#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Sdl.h"

namespace hm {

/// Paints draw lists into a window's back buffer: with OpenGL where there is any, otherwise in software. It loads a
/// texture when it first paints with it, and reuses or frees those whose source is gone when it has to load another.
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
        std::weak_ptr<const void> source;
        glm::ivec2 size{0};
        bool hasMipLevels = false;
        std::size_t revision = 0;
    };

    void Prepare(const Texture& source);
    Loaded Obtain(const Texture& source);
    Loaded Allocate(const Texture& source) const;
    bool NeedsMipLevels(const Texture& source) const;
    void Upload(const Loaded& loaded, glm::ivec2 corner, Pixels piece) const;
    void PaintUnpremultiplied(SDL_Texture* texture, std::span<const DrawList::Point> points);
    void Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const DrawList::Point> points);

    SdlPtr<SDL_Renderer> renderer_;
    bool premultiplies_ = false;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    std::vector<int> indices_;
    std::vector<DrawList::Point> run_;
};

}  // namespace hm
