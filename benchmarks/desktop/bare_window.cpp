// The least a program can do to show a picture in a window as the game opens it: SDL, an OpenGL ES 3.0 context and a
// cleared screen at 60 pictures a second. Its opening time and memory are the yardstick of the game's.

#include <chrono>
#include <cstdio>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr auto kStep = std::chrono::microseconds(16667);

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "bare-window: %s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return std::fprintf(stderr, "bare-window: %s\n", SDL_GetError()), 1;
    SDL_GL_SetSwapInterval(1);

    auto next = std::chrono::steady_clock::now();
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        std::this_thread::sleep_until(next += kStep);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
