// The least an SDL2 program does to show a picture: it opens a window of the game's size, fills
// it and shows that one frame, then waits to be closed. Its first frame is what the game's start-
// up is measured against (tools/measure-program). Like the game's window probe, it writes
// "picture MICROSECONDS" to the file that VELDAR_WINDOW_PROBE names once the frame is shown.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    // The window's own pixels, as the game has them: without the hint SDL would set up OpenGL
    // for the window's surface, in software where there is no GPU, which costs far more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 960, 0);
    if (window == nullptr) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
    if (const char* name = std::getenv("VELDAR_WINDOW_PROBE")) {
        using namespace std::chrono;
        if (FILE* probe = std::fopen(name, "w")) {
            std::fprintf(
                probe, "picture %lld\n",
                static_cast<long long>(
                    duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()));
            std::fclose(probe);
        }
    }
    SDL_Event e;
    while (SDL_WaitEvent(&e))
        if (e.type == SDL_QUIT) break;
    SDL_Quit();
    return 0;
}
