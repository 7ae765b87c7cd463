// The bare window of bare_window plus the font system: fontconfig and Pango start, one line
// in each of the game's thirteen languages is laid out, drawn into memory and uploaded, and
// the frame is presented. Against bare_window it shows what text adds to start-up.
//
//   text_window [--size WxH]
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/raster/TextRasterizer.h"

// Measures one first frame from the entry of main until the GPU has finished, then prints the time
// and the peak memory. It reads the size, opens an OpenGL 3.3 core window, turns each line of text
// into a texture, clears, presents and reports. The textures are uploaded but not drawn, so the
// window shows only the clear colour. It exits with 2 for bad arguments, 1 when SDL or the window
// fails and 0 otherwise; the start-up benchmark accepts only 0.
int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    int width = 540;
    int height = 960;
    for (int i = 1; i < argc; ++i) {
        // Both numbers must be read: "720x1280" gives width 720 and height 1280, while "720" alone
        // ends in the usage message.
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
            std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "text_window: usage: text_window [--size WxH]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "text_window: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("text_window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "text_window: cannot open an OpenGL 3.3 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const std::pair<const char*, const char*> lines[] = {{"en", "Use a free hint?"},
                                                         {"sv", "Använda en gratis ledtråd?"},
                                                         {"de", "Einen Gratis-Tipp nutzen?"},
                                                         {"fr", "Utiliser un indice gratuit ?"},
                                                         {"es", "¿Usar una pista gratis?"},
                                                         {"pt", "Usar uma dica grátis?"},
                                                         {"it", "Usare un suggerimento gratis?"},
                                                         {"ru", "Взять бесплатную подсказку?"},
                                                         {"th", "ใช้คำใบ้ฟรีไหม"},
                                                         {"id", "Pakai petunjuk gratis?"},
                                                         {"zh", "使用免费提示？"},
                                                         {"ja", "無料ヒントを使いますか？"},
                                                         {"ko", "무료 힌트를 사용할까요?"}};
    Engine::Raster::TextRasterizer text;
    // The count must match the entries of lines, as the loop takes one texture name for each.
    GLuint textures[13];
    glGenTextures(13, textures);
    int i = 0;
    for (const auto& [language, line] : lines) {
        Engine::TextStyle style;
        style.font = "Noto Sans, Noto Sans Thai";
        style.size = 40.0f;
        style.language = language;
        const auto bitmap = text.Render(line, style, 0.0f, Engine::Raster::TextAlign::LEFT);
        glBindTexture(GL_TEXTURE_2D, textures[i++]);
        // GL counts the row length in pixels, the stride is in bytes, and a pixel takes 4: a
        // stride of 1216 is 304 pixels. Without it, rows padded beyond the width would come out
        // skewed.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride / 4);
        // GL copies the pixels before this returns, so the bitmap may go at the end of the pass.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    glViewport(0, 0, width, height);
    glClearColor(0.2f, 0.3f, 0.25f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // With the swap log preloaded, the frame's time is taken as this call returns, so the text
    // work has to come before it.
    SDL_GL_SwapWindow(window);
    glFinish();
    // Loading the program before main is not in this figure, unlike a time taken from the spawn.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered)
            .count();
    // The peak is a high-water mark for the whole process so far, in KiB on Linux.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first frame %.1f ms, peak %ld KiB\n", ms, usage.ru_maxrss);
    // Textures are deleted while their context is still current, then the context goes before its
    // window.
    glDeleteTextures(13, textures);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
