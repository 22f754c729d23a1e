/*
 * Draws the scene without a display: a gathered draw list is painted into a texture by a lasting
 * painter and read back into memory. Counting draw calls stops after the gathering, so it starts
 * no video.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/Painter.h"
#include "platform/render/SceneGatherer.h"
#include "platform/render/Screen.h"

namespace hm {
namespace {

SDL_Window& OpenUnseenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise handle the process's interrupt and terminate signals itself, turning
    // them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot draw off screen");
    // One pixel is enough, since the painting goes into a texture of the picture's own size.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!window) ThrowSdlError("Cannot draw off screen");
    return *window;
}

// Starting OpenGL is slow, so one painter serves to the end of the process. It is never destroyed: by then the
// graphics driver may have gone.
Painter& UnseenPainter() {
    static Painter* const painter = new Painter(OpenUnseenWindow(), SDL_RENDERER_TARGETTEXTURE);
    return *painter;
}

DrawList GatherScene() {
    DrawList list;
    SceneGatherer().Gather(list);
    return list;
}

}  // namespace

Pixels TakeScreenshot() {
    Painter& painter = UnseenPainter();
    Pixels pixels(Screen::Resolution().x, Screen::Resolution().y);
    const SdlPtr<SDL_Texture> target(SDL_CreateTexture(painter.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height));
    // The target has to be set before painting, and stays set for the reading, which takes from
    // the current target.
    if (!target || SDL_SetRenderTarget(painter.renderer(), target.get()) != 0) ThrowSdlError("Cannot draw off screen");

    painter.Paint(GatherScene());
    SDL_RenderReadPixels(painter.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.Pitch());
    return pixels;
}

int CountDrawCalls() { return int(GatherScene().Batches().size()); }

}  // namespace hm
