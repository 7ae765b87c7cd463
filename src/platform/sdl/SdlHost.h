#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FramePacer.h"
#include "platform/Input.h"
#include "platform/sdl/GamepadMapper.h"
#include "platform/sdl/SdlWindow.h"

struct _SDL_GameController;

namespace Engine {
class Scene;
}

namespace Engine::Sdl {

class CanvasRenderer;
class SceneRenderer;

// Called by the host around every frame; the composition root uses it to follow the
// game (the window title, for one).
class FrameHooks {
  public:
    virtual ~FrameHooks() = default;
    // Before the scene's frame, after the input of this frame has been queued.
    virtual void BeforeFrame(Scene& scene) { (void)scene; }
    // After the scene's frame, before drawing.
    virtual void AfterFrame(Scene& scene) { (void)scene; }
    // The window title to show; empty keeps the current one.
    virtual std::string Title(Scene& scene) {
        (void)scene;
        return {};
    }
};

struct RunOptions {
    // Frames to run before stopping; 0 runs until the player quits.
    int frames = 0;
    // Written as a PNG after the last frame; requires frames > 0.
    std::string screenshotPath;
    // A fixed frame time for counted runs, so that they are repeatable.
    float fixedDeltaTime = 1.0f / 60.0f;
    // Above 0: also every this many frames a PNG named by FrameSequencePath, so a move can
    // be looked at frame by frame (every 2nd of 60 frames a second gives 30 a second).
    int screenshotEvery = 0;
};

// "shot.png" and frame 12 give "shot-0012.png"; a name without an extension gets ".png".
std::string FrameSequencePath(const std::string& path, int frame);

// The desktop backend: opens the window, keeps Engine::Screen at the drawable size and the
// desktop's scale, turns mouse, touch, keys and game controllers into the scene's input, runs
// frames and draws them.
// Make it before building the scene, so the scene sees the real screen size.
class SdlHost {
  public:
    // With `offscreen`, the window is hidden and SDL uses its offscreen video driver
    // unless SDL_VIDEODRIVER names another one.
    SdlHost(const WindowOptions& options, bool offscreen);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Runs until the player quits, Application::Quit is called or the frame count is
    // reached. Returns the process exit code. The game's frames run at the Application's
    // target frame rate; a frame is drawn when it shows more than the last one drawn besides
    // the idle animations, else at the idle frame rate; a hidden or minimised window draws
    // nothing and plays on at a slower pace. A counted run draws every frame.
    int Run(Scene& scene, const RunOptions& options, FrameHooks& hooks);

    SdlWindow& Window() { return *window; }
    // Frames drawn and presented since the host was made.
    long FramesDrawn() const { return framesDrawn; }

    // Puts a left-button mouse event at a window point (points, origin top left) into
    // SDL's queue, so it takes the same road as the player's mouse; for tests and demos.
    void PushMouseEvent(PointerPhase phase, int windowX, int windowY);

  private:
    void UpdateScreen();
    // Returns false when the program should end.
    bool PumpEvents(Scene& scene);
    // Draws the frame when it is due (or `always`); returns whether it did.
    bool DrawIfDue(Scene& scene, bool visible, bool always, double now);
    // Sleeps until the next frame of the game is due, or an event comes while it rests.
    void WaitForNextFrame(bool visible, std::uint64_t frameStart);
    // Game controllers come and go while the game runs; none of it pauses or stops the game.
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(int instanceId, Input& input);
    static void Queue(Input& input, const std::vector<PadKeyChange>& changes);

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<CanvasRenderer> canvasRenderer;
    std::unordered_map<long long, int> fingers;  // SDL finger id -> pointer id
    GamepadMapper pads;
    std::map<int, _SDL_GameController*> controllers;  // by SDL instance id
    bool controllersStarted = false;
    bool mouseDown = false;
    bool minimised = false;
    bool hidden = false;
    bool paused = false;
    FramePacer pacer{FramePacer::FromApplication()};
    std::uint64_t lastPicture = 0;
    bool drawnBefore = false;
    bool lastChanged = true;  // the last frame showed more than the idle animations
    long framesDrawn = 0;
};

}  // namespace Engine::Sdl
