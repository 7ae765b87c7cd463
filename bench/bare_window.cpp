// The baseline for the game's start-up figures: an SDL window with an OpenGL 3.3
// core context that clears one frame and quits. Nothing of the game is linked in.
//
//   bare_window [--size WxH] [--samples N]
//
// --samples asks for a multisampled framebuffer, as the game does, to tell the cost of
// the smoother edges from the cost of the game.
//
// Prints the time from entering main to the first presented frame and the peak
// resident memory. bench_window_start runs it beside `burrow --frames 1`.
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool ParseSize(const char* text, int& width, int& height) {
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    int width = 540;
    int height = 960;
    int samples = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
            ParseSize(argv[i + 1], width, height)) {
            ++i;
            continue;
        }
        if (std::strcmp(argv[i], "--samples") == 0 && i + 1 < argc &&
            std::sscanf(argv[i + 1], "%d", &samples) == 1 && samples >= 0 && samples <= 16) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "bare_window: usage: bare_window [--size WxH] [--samples N]\n");
        return 2;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* window =
        SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "bare_window: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::fprintf(stderr, "bare_window: cannot create an OpenGL 3.3 context: %s\n",
                     SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.2f, 0.3f, 0.25f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // glFinish so the frame has really been rendered before the clock stops,
    // as the game does before it reads a screenshot back.
    glFinish();
    SDL_GL_SwapWindow(window);
    const auto firstFrame = std::chrono::steady_clock::now();

    const double ms = std::chrono::duration<double, std::milli>(firstFrame - entered).count();
    std::printf("first frame: %.2f ms\npeak memory: %ld KiB\nrenderer: %s\n", ms, PeakResidentKiB(),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
