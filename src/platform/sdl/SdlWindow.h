#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace Engine::Sdl {

class MultisampleTarget;

struct WindowOptions {
    std::string title = "Burrow";
    int width = 540;  // in desktop points; a desktop scaled to 200% gives twice the pixels
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // for offscreen rendering
};

// Shrinks width x height, keeping its shape, until it fits within maxWidth x maxHeight; a
// size that fits, or a limit that is not positive, leaves it as it is.
void FitWindowSize(int& width, int& height, int maxWidth, int maxHeight);

// An SDL window with an OpenGL 3.3 core context made current on it. SDL is started by
// the first window and stopped by its destruction.
class SdlWindow {
  public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Size in pixels of what GL draws into.
    void GetDrawableSize(int& width, int& height) const;
    // Size in the points that mouse events are given in.
    void GetWindowSize(int& width, int& height) const;
    // Drawable pixels per window point on each axis; 1 without HiDPI.
    float PixelScaleX() const;
    float PixelScaleY() const;
    // Drawable pixels per desktop point: the scale an X11 desktop asks for (SDL sizes windows
    // there in pixels), or what SDL's HiDPI support gives elsewhere (Wayland).
    float ContentScale() const;

    // The driver's name for its renderer (GL_RENDERER), and the samples the frame is drawn
    // with (0: plain edges): BURROW_SAMPLES, else none on a software renderer and 4 on a GPU.
    const std::string& Renderer() const { return renderer; }
    int Samples() const;
    // Around the drawing of a frame: binds the multisampled target, and resolves it into the
    // window's framebuffer, which is then bound for reading the picture back.
    void BeginFrame();
    void EndFrame();

    bool PollEvent(SDL_Event& event);
    void SetTitle(const std::string& title);
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void Swap();

    // Writes RGBA rows, top row first, to a PNG file; throws with the reason on failure.
    static void SavePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba);
    // Reads a PNG back as RGBA rows, top row first; throws with the reason on failure.
    static std::vector<std::uint8_t> LoadPng(const std::string& path, int& width, int& height);

  private:
    // Under X11 without a window manager nobody acts on SDL's request for full screen: the
    // window is then laid over the screen by hand, and put back.
    void SetOwnFullscreen(bool fullscreen);

    bool hidden = false;
    bool x11 = false;
    float desktopScale = 1.0f;
    bool ownFullscreen = false;
    bool inOwnFullscreen = false;
    int windowedX = 0;
    int windowedY = 0;
    int windowedWidth = 0;
    int windowedHeight = 0;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string renderer;
    std::unique_ptr<MultisampleTarget> multisample;
};

}  // namespace Engine::Sdl
