// The yardstick: a window of the game's size, with the game's renderer, filled with one colour.

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;

    const auto fill = [renderer] {
        SDL_SetRenderDrawColor(renderer, 200, 120, 160, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    };
    fill();
    // Drawn again whenever the window changes, so that a resized window costs what its size does.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT) fill();
    }
    return EXIT_SUCCESS;
}
