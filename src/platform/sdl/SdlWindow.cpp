#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/sdl/DisplayScale.h"
#include "platform/sdl/Multisampling.h"
#include "platform/sdl/X11Desktop.h"

#include "platform/BoundedFile.h"
#include "platform/LibraryOnDemand.h"

namespace Engine::Sdl {

namespace {

// SDL2_image, for pictures saved and read; opened at the first one, not at the start.
struct ImageFunctions {
    decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
    decltype(&IMG_Load) Load = nullptr;
};

const ImageFunctions& Images() {
    static LibraryOnDemand library("libSDL2_image-2.0.so.0");
    static const ImageFunctions functions = [] {
        ImageFunctions found;
        if (!library.Open() || !library.Bind(found.SavePNG_RW, "IMG_SavePNG_RW") ||
            !library.Bind(found.Load, "IMG_Load")) {
            throw std::runtime_error(library.Error());
        }
        return found;
    }();
    return functions;
}

// SDL_Quit, then D-Bus's process-wide state, which SDL loads libdbus for (screen saver, input
// methods), closes its connections of and unloads, but never frees: nothing else in the game
// speaks D-Bus. The library is held loaded across SDL_Quit so that it can still be asked to;
// a later SDL_Init starts D-Bus afresh.
void QuitSdl() {
    void* dbus = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_NOLOAD);
    SDL_Quit();
    if (dbus != nullptr) {
        using Shutdown = void (*)();
        if (auto shutdown = reinterpret_cast<Shutdown>(dlsym(dbus, "dbus_shutdown"))) {
            shutdown();
        }
        dlclose(dbus);
    }
}

// The window may not shrink below this by the player's hand, unless it was made smaller.
constexpr int MIN_WINDOW_SIDE = 160;
// Room kept below the screen's usable height for the title bar and panels that it may not
// account for, so a window that is fitted to the screen can still be grabbed and moved.
constexpr int DECORATION_ALLOWANCE = 64;

void SetContextAttributes(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

void FitWindowSize(int& width, int& height, int maxWidth, int maxHeight) {
    if (maxWidth <= 0 || maxHeight <= 0 || width <= 0 || height <= 0 ||
        (width <= maxWidth && height <= maxHeight)) {
        return;
    }
    const long long w = width;
    const long long h = height;
    if (h * maxWidth > w * maxHeight) {
        width = static_cast<int>(std::max(1LL, (w * maxHeight + h / 2) / h));
        height = maxHeight;
    } else {
        height = static_cast<int>(std::max(1LL, (h * maxWidth + w / 2) / w));
        width = maxWidth;
    }
}

SdlWindow::SdlWindow(const WindowOptions& options) : hidden(options.hidden) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touch screens also send mouse events; the touch events are the ones we keep.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start the SDL video: ") + SDL_GetError());
    }
    // Without a display SDL falls back to a driver that shows nothing, and the game would run
    // unseen; only a picture or an explicit choice of that driver wants that.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.hidden && (driver == "offscreen" || driver == "dummy") &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        QuitSdl();
        throw std::runtime_error(
            "no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set); "
            "burrow --screenshot FILE --frames N renders a picture without one");
    }
    // SDL 2 knows no desktop scale under X11: its windows are sized in pixels there.
    x11 = driver == "x11";
    if (x11) {
        const std::optional<X11Desktop> desktop = ReadX11Desktop();
        std::optional<std::string_view> resources;
        if (desktop && desktop->resources) {
            resources = *desktop->resources;
        }
        desktopScale =
            DesktopScale(std::getenv("GDK_SCALE"), std::getenv("QT_SCALE_FACTOR"), resources);
        ownFullscreen = desktop && !desktop->windowManager;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !ownFullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    const auto scaled = [&](int points) {
        return std::max(1,
                        static_cast<int>(std::lround(static_cast<float>(points) * desktopScale)));
    };
    int width = x11 ? scaled(options.width) : options.width;
    int height = x11 ? scaled(options.height) : options.height;
    // A window taller than the screen opens with its title bar out of reach, also when it
    // leaves full screen; a hidden one keeps its size, as a picture is taken of it.
    if (!options.hidden) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            FitWindowSize(width, height, usable.w, usable.h - DECORATION_ALLOWANCE);
        }
    }
    // The window's own framebuffer has one sample, as a bare window's: smooth edges, where the
    // driver does them well, come from a multisampled target chosen once the driver is known.
    SetContextAttributes(0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window != nullptr) {
        context = SDL_GL_CreateContext(window);
    }
    if (window == nullptr || context == nullptr) {
        const std::string reason = SDL_GetError();
        QuitSdl();
        throw std::runtime_error("Cannot open a window with OpenGL 3.3: " + reason);
    }
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        QuitSdl();
        throw std::runtime_error("OpenGL 3.3 is needed, the driver offers: " +
                                 std::to_string(epoxy_gl_version()));
    }
    const int minSide = x11 ? scaled(MIN_WINDOW_SIDE) : MIN_WINDOW_SIDE;
    SDL_SetWindowMinimumSize(window, std::min(minSide, width), std::min(minSide, height));
    if (options.fullscreen && ownFullscreen) {
        SetOwnFullscreen(true);
    }
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer = name != nullptr ? name : "";
    std::optional<int> forced;
    try {
        forced = ParseForcedSamples(SDL_getenv(SAMPLES_VARIABLE));
    } catch (const std::invalid_argument&) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (const int samples = ChooseSamples(renderer, forced, maxSamples); samples > 0) {
        multisample = std::make_unique<MultisampleTarget>(samples);
        glEnable(GL_MULTISAMPLE);
    }
}

SdlWindow::~SdlWindow() {
    multisample.reset();  // its GL objects go while the context is still there
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    QuitSdl();
}

void SdlWindow::GetDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
}

void SdlWindow::GetWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

float SdlWindow::PixelScaleX() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    GetWindowSize(w, h);
    GetDrawableSize(dw, dh);
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

float SdlWindow::PixelScaleY() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    GetWindowSize(w, h);
    GetDrawableSize(dw, dh);
    return h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
}

float SdlWindow::ContentScale() const {
    return x11 ? desktopScale : PixelScaleX();
}

bool SdlWindow::PollEvent(SDL_Event& event) {
    return SDL_PollEvent(&event) != 0;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (ownFullscreen) {
        SetOwnFullscreen(fullscreen);
        return;
    }
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::IsFullscreen() const {
    if (ownFullscreen) {
        return inOwnFullscreen;
    }
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetOwnFullscreen(bool fullscreen) {
    if (fullscreen == inOwnFullscreen) {
        return;
    }
    if (fullscreen) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) {
            return;
        }
        SDL_GetWindowPosition(window, &windowedX, &windowedY);
        SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
        SDL_RaiseWindow(window);
    } else {
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
        SDL_SetWindowPosition(window, windowedX, windowedY);
    }
    inOwnFullscreen = fullscreen;
}

int SdlWindow::Samples() const {
    return multisample ? multisample->Samples() : 0;
}

void SdlWindow::BeginFrame() {
    int width = 0;
    int height = 0;
    GetDrawableSize(width, height);
    if (multisample) {
        multisample->Bind(std::max(width, 1), std::max(height, 1));
    }
}

void SdlWindow::EndFrame() {
    if (multisample) {
        multisample->Resolve();
    }
}

void SdlWindow::Swap() {
    if (hidden) {
        // Swapping a surface nobody sees does not flush, and a software renderer then keeps
        // frame after frame queued; finishing each one keeps its memory flat.
        glFinish();
    }
    SDL_GL_SwapWindow(window);
}

void SdlWindow::SavePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("Cannot make the screenshot image: ") +
                                 SDL_GetError());
    }
    // Encoded in memory, then written with every write checked: writing through the library
    // straight to the file loses a short write (a full disk gave a truncated picture and
    // success). Room for an incompressible picture and the PNG's overhead.
    std::vector<std::uint8_t> png(rgba.size() + rgba.size() / 64 + 65536);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (memory == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Cannot make the screenshot image: ") +
                                 SDL_GetError());
    }
    int result = -1;
    try {
        result = Images().SavePNG_RW(surface, memory, 0);
    } catch (const std::runtime_error& error) {
        SDL_RWclose(memory);
        SDL_FreeSurface(surface);
        throw std::runtime_error("Cannot make the screenshot image: " + path + ": " + error.what());
    }
    const Sint64 length = SDL_RWtell(memory);
    SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    if (result != 0 || length <= 0) {
        throw std::runtime_error("Cannot make the screenshot image: " + path + ": " +
                                 IMG_GetError());
    }
    png.resize(static_cast<std::size_t>(length));
    WriteWholeFile(path, png);
}

std::vector<std::uint8_t> SdlWindow::LoadPng(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = Images().Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("Cannot read the image: " + path + ": " + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw std::runtime_error("Cannot convert the image: " + path + ": " + SDL_GetError());
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + width * 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace Engine::Sdl
