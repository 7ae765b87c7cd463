/*
 * Drives a scene from an SDL window: each pass of the main loop turns SDL's pending events into
 * the scene's input, steps the scene, draws when the frame pacer agrees, shows the result and then
 * waits. The order within a pass matters: input is queued before the scene steps, the renderer
 * advances after it, and screenshots are read before the buffers are swapped. State kept between
 * passes ties the steps together: held fingers and the mouse button give later events their
 * meaning, while the fingerprint of the last drawn picture decides whether to draw and how long to
 * wait.
 */
#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <epoxy/gl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/sdl/CanvasRenderer.h"
#include "platform/sdl/SceneRenderer.h"

namespace Engine::Sdl {

namespace {

// Letters, digits and function keys are mapped by their distance from the first of the range, so
// KeyCode has to keep each of these runs consecutive and in SDL's order: SDLK_c becomes A + 2.
// Keys without a mapping give NONE, which PumpEvents drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (key - SDLK_0));
    }
    // Keypad digits share the codes of the top row: keypad 5 becomes ALPHA1 + 4. SDL numbers the
    // keypad from 1 to 9 and then 0, so 0 cannot join this range and has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA1) + (key - SDLK_KP_1));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::ESCAPE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::RETURN;
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDLK_TAB:
            return KeyCode::TAB;
        case SDLK_UP:
            return KeyCode::UP_ARROW;
        case SDLK_DOWN:
            return KeyCode::DOWN_ARROW;
        case SDLK_LEFT:
            return KeyCode::LEFT_ARROW;
        case SDLK_RIGHT:
            return KeyCode::RIGHT_ARROW;
        case SDLK_KP_0:
            return KeyCode::ALPHA0;
        case SDLK_LSHIFT:
            return KeyCode::LEFT_SHIFT;
        case SDLK_RSHIFT:
            return KeyCode::RIGHT_SHIFT;
        default:
            return KeyCode::NONE;
    }
}

// A button without a mapping becomes OTHER and is still handed to the pads, unlike an unmapped
// key, which goes no further.
PadButton ToPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::START;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPAD_RIGHT;
        default:
            return PadButton::OTHER;
    }
}

// The left stick is told apart by axis; the right stick and the triggers all arrive as OTHER.
PadAxis ToPadAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LEFT_X;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LEFT_Y;
        default:
            return PadAxis::OTHER;
    }
}

}  // namespace

SdlHost::SdlHost(const WindowOptions& options, bool offscreen) {
#if defined(__GLIBC__)
    // A software GL driver and the X11 presentation take and free buffers of megabytes every
    // frame; handed back to the kernel each time, they would be faulted in anew each frame.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Blocks below 32 MiB now come from the heap instead of a mapping of their own, and the heap's
    // free top is given back only once it passes 64 MiB. Setting these by hand also stops glibc
    // from adjusting the thresholds itself.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    // SDL reads the driver hint when its video starts, so it has to be set before the window is
    // made.
    if (offscreen) {
        // A hint of normal priority: SDL_VIDEODRIVER in the environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    WindowOptions actual = options;
    // An offscreen host gets a hidden window even when the options ask for a visible one.
    actual.hidden = actual.hidden || offscreen;
    window = std::make_unique<SdlWindow>(actual);
    renderer = std::make_unique<SceneRenderer>();
    canvasRenderer = std::make_unique<CanvasRenderer>();
    // Gives Screen its size and scale before the first frame runs, without waiting for a resize
    // event.
    UpdateScreen();
    float dpi = 0.0f;
    // When the display reports no usable density, Screen keeps the value it has.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    // A picture taken offscreen has no player to hold a controller. The ones already plugged
    // in arrive as added events.
    if (!offscreen) {
        // Success is remembered so that the destructor quits the subsystem only if it was started
        // here.
        controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
}

// Controllers are closed while their subsystem still runs, and the window goes last because it
// outlives everything drawn through it.
SdlHost::~SdlHost() {
    for (const auto& [id, controller] : controllers) {
        SDL_GameControllerClose(controller);
    }
    controllers.clear();
    if (controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    canvasRenderer.reset();  // their GL objects go while the context is still there
    renderer.reset();
    window.reset();
}

// The device index is a position in SDL's current list and can shift as devices come and go. The
// controller is therefore stored under its instance id, which stays the same while it is plugged
// in and is what the button, axis and removal events carry.
void SdlHost::ControllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;  // a controller that cannot be opened is one the game does without
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!controllers.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts the references
    }
}

// The pads are told of the removal even when no open controller has this id, and the key changes
// they answer with are queued like those of a button.
void SdlHost::ControllerRemoved(int instanceId, Input& input) {
    if (const auto it = controllers.find(instanceId); it != controllers.end()) {
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    }
    Queue(input, pads.Removed(instanceId));
}

// A LOST change takes its own call, so the input can tell it from an ordinary release; of the
// other kinds, DOWN is queued as pressed and the rest as released.
void SdlHost::Queue(Input& input, const std::vector<PadKeyChange>& changes) {
    for (const PadKeyChange& change : changes) {
        if (change.kind == PadKeyChange::Kind::LOST) {
            input.QueueKeyLost(change.key);
        } else {
            input.QueueKey(change.key, change.kind == PadKeyChange::Kind::DOWN);
        }
    }
}

// Works in drawable pixels, which can outnumber window points on a dense display. The resolution
// is set only when it differs, but the scale factor is refreshed each time, as it can change while
// the pixel size stays the same.
void SdlHost::UpdateScreen() {
    int width = 0;
    int height = 0;
    window->GetDrawableSize(width, height);
    if (width != Screen::Width() || height != Screen::Height()) {
        Screen::SetResolution(width, height);
    }
    Screen::SetScaleFactor(window->ContentScale());
}

// Empties the event queue into the scene's input and returns false if a quit was among the events.
// Pointer positions leave here as drawable pixels with the origin at the bottom left; the mouse is
// pointer 0 and fingers count from 1.
bool SdlHost::PumpEvents(Scene& scene) {
    Input& input = scene.GetInput();
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    window->GetWindowSize(windowWidth, windowHeight);
    window->GetDrawableSize(drawableWidth, drawableHeight);
    const float sx = window->PixelScaleX();
    const float sy = window->PixelScaleY();
    // Window points with y down to drawable pixels with y up.
    const auto fromMouse = [&](int x, int y) {
        // With a scale of 2 and a drawable 1200 pixels high, the mouse at (100, 50) becomes (200,
        // 1100).
        return glm::vec2(static_cast<float>(x) * sx,
                         static_cast<float>(drawableHeight) - static_cast<float>(y) * sy);
    };
    // Touch positions come as fractions of the window.
    const auto fromTouch = [&](float x, float y) {
        // On an 800 by 600 drawable, a touch at (0.5, 0.25) becomes (400, 450).
        return glm::vec2(x * static_cast<float>(drawableWidth),
                         (1.0f - y) * static_cast<float>(drawableHeight));
    };

    SDL_Event event;
    bool keepRunning = true;
    while (window->PollEvent(event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so the events queued behind it are still handled.
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Screen has the new size before the scene's next step, which runs after
                        // the events.
                        UpdateScreen();
                        pacer.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        pacer.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Hiding alone does not pause the scene; minimising does.
                        hidden = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised = true;
                        // The flag pairs each pause notice with one resume notice, however many
                        // window events repeat the state.
                        if (!paused) {
                            paused = true;
                            scene.NotifyApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // Either event clears both flags, and the scene hears of a resume only if
                        // it was paused before: showing a window that was merely hidden sends it
                        // nothing.
                        minimised = false;
                        hidden = false;
                        if (paused) {
                            paused = false;
                            scene.NotifyApplicationPause(false);
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches, marked with SDL_TOUCH_MOUSEID. The
                // finger cases below handle those touches, so letting them through here would
                // press twice for one tap.
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown = true;
                    SDL_CaptureMouse(SDL_TRUE);  // keep the drag when it leaves the window
                    input.QueuePointer(
                        {PointerPhase::DOWN, 0, fromMouse(event.button.x, event.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    // Without a button held the mouse only hovers over the widgets.
                    input.QueuePointer({mouseDown ? PointerPhase::DRAG : PointerPhase::HOVER, 0,
                                        fromMouse(event.motion.x, event.motion.y)});
                }
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                    int x = 0;
                    int y = 0;
                    // The scroll is placed where the pointer is now, so that it reaches the widget
                    // under it.
                    SDL_GetMouseState(&x, &y);
                    // With reversed scrolling SDL reports the amounts with their sign turned and
                    // marks the event FLIPPED; turning them back gives one meaning to a direction,
                    // so a flipped -1.5 is queued as 1.5.
                    const float flip =
                        event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    input.QueuePointer(
                        {PointerPhase::SCROLL, 0, fromMouse(x, y),
                         glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press that was taken here, so the input gets no UP
                // without its DOWN.
                if (mouseDown && event.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = false;
                    SDL_CaptureMouse(SDL_FALSE);
                    input.QueuePointer(
                        {PointerPhase::UP, 0, fromMouse(event.button.x, event.button.y)});
                }
                break;
            case SDL_FINGERDOWN: {
                // A refused finger is never entered in the map, so its later motion and lift find
                // no entry and are ignored too.
                if (!Application::MultiTouchEnabled() && !fingers.empty()) {
                    break;  // one finger at a time
                }
                // SDL's finger ids can be any number, so each touch gets the smallest free one
                // from 1 up: with 1 and 3 held, the next finger becomes 2. Starting at 1 keeps
                // fingers apart from the mouse.
                int id = 1;
                while (std::any_of(fingers.begin(), fingers.end(),
                                   [&](const auto& f) { return f.second == id; })) {
                    ++id;
                }
                fingers[event.tfinger.fingerId] = id;
                input.QueuePointer(
                    {PointerPhase::DOWN, id, fromTouch(event.tfinger.x, event.tfinger.y)});
                break;
            }
            case SDL_FINGERMOTION:
                if (const auto it = fingers.find(event.tfinger.fingerId); it != fingers.end()) {
                    input.QueuePointer({PointerPhase::DRAG, it->second,
                                        fromTouch(event.tfinger.x, event.tfinger.y)});
                }
                break;
            case SDL_FINGERUP:
                if (const auto it = fingers.find(event.tfinger.fingerId); it != fingers.end()) {
                    input.QueuePointer({PointerPhase::UP, it->second,
                                        fromTouch(event.tfinger.x, event.tfinger.y)});
                    // Erased after the UP is queued, which still needs the number; from here on a
                    // new finger may take it.
                    fingers.erase(it);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device `which` is the device index, whereas for a removed one it is
                // the instance id, hence the different parameters of the two methods.
                ControllerAdded(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                ControllerRemoved(event.cdevice.which, input);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Queue(input, pads.Button(event.cbutton.which, ToPadButton(event.cbutton.button),
                                         event.type == SDL_CONTROLLERBUTTONDOWN));
                break;
            case SDL_CONTROLLERAXISMOTION:
                // SDL's axis values run from -32768 to 32767, so a full push one way is exactly 1
                // and the other way falls a hair beyond -1.
                Queue(input, pads.Axis(event.caxis.which, ToPadAxis(event.caxis.axis),
                                       static_cast<float>(event.caxis.value) / 32767.0f));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                    event.key.keysym.sym == SDLK_F11) {
                    window->SetFullscreen(!window->IsFullscreen());  // the desktop's own toggle
                    break;
                }
                // The system's key repeats are dropped: a held key gives one press and one
                // release.
                if (event.key.repeat == 0) {
                    if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::NONE) {
                        input.QueueKey(key, event.type == SDL_KEYDOWN);
                    }
                }
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

// Puts a left-button event in SDL's own queue, so it takes the same path through PumpEvents as a
// real one. Positions are window points with y down. A DRAG is pushed as plain motion and counts
// as a drag only if a DOWN was handled before it; any phase other than DRAG and DOWN becomes a
// release.
void SdlHost::PushMouseEvent(PointerPhase phase, int windowX, int windowY) {
    SDL_Event event{};
    if (phase == PointerPhase::DRAG) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = windowX;
        event.motion.y = windowY;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.type = phase == PointerPhase::DOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = phase == PointerPhase::DOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = windowX;
        event.button.y = windowY;
    }
    SDL_PushEvent(&event);
}

// Returns whether a picture was drawn, since the caller swaps only then. `always` overrules the
// pacer for counted runs, but not a window that is not visible.
bool SdlHost::DrawIfDue(Scene& scene, bool visible, bool always, double now) {
    pacer.Settings(FramePacer::FromApplication());
    if (!visible) {
        // The pacer still hears of the frame. The last picture's fingerprint is kept, to compare
        // with once the window is back.
        pacer.ShouldDraw(now, false, false);
        lastChanged = false;
        return false;
    }
    int width = 0;
    int height = 0;
    window->GetDrawableSize(width, height);
    // Both fingerprints leave out the idle animations: a frame where nothing else moved may
    // wait for the idle rate.
    const std::uint64_t picture =
        renderer->Prepare(scene, width, height) * 0x9e3779b97f4a7c15ULL ^ canvasRenderer->Prepare(scene);
    // Multiplying one fingerprint before the xor keeps equal values in the two from simply
    // cancelling out. Until something has been drawn, lastPicture means nothing, so the first
    // frame counts as changed.
    const bool changed = !drawnBefore || picture != lastPicture;
    lastChanged = changed;
    // ShouldDraw stands first so that the pacer is asked on every visible frame; behind `always`
    // it would be skipped in counted runs.
    if (!pacer.ShouldDraw(now, true, changed) && !always) {
        return false;
    }
    // Stored only when the picture is really drawn. A change the pacer holds back thus still
    // differs on the next frame and is not lost.
    lastPicture = picture;
    drawnBefore = true;
    window->BeginFrame();
    renderer->Draw();
    // The canvas is drawn second, so it lies over the scene.
    canvasRenderer->Draw(width, height);
    window->EndFrame();
    ++framesDrawn;
    return true;
}

// Waits are measured from the start of the frame, so the time its work took is already part of
// them: at 60 frames a second, 5 ms of work leave about 11.7 ms to wait.
void SdlHost::WaitForNextFrame(bool visible, Uint64 frameStart) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto left = [&](double interval) {
        return interval - static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                              static_cast<double>(frequency);
    };
    // While nothing but the idle animations plays, or nobody sees the window, the game's next
    // frame waits for the slower pace or for the player, whichever comes first...
    if (!visible || !lastChanged) {
        // With no event to fill in, SDL leaves the one that ended the wait in the queue, and
        // PumpEvents finds it on the next pass. Waits of a millisecond or less are skipped, as
        // whole milliseconds are the finest step here.
        if (const double wait = left(pacer.FrameInterval(visible, false)); wait > 0.001) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0));
        }
    }
    // ... and never comes sooner than the target frame rate allows.
    if (const double wait = left(pacer.FrameInterval(true, true)); wait > 0.001) {
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
}

// Puts the frame number before the extension: "out/shot.png" and frame 7 give "out/shot-0007.png".
// A path without an extension gets ".png" added.
std::string FrameSequencePath(const std::string& path, int frame) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only in the file name itself: in "out.d/shot" it belongs to the folder, and the
    // result is "out.d/shot-0007.png".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::string number = std::to_string(frame);
    // Pads to four digits and leaves longer numbers whole. The check comes before the subtraction
    // because sizes are unsigned and 4 - 5 would wrap to a huge count.
    number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
    return hasExtension ? path.substr(0, dot) + "-" + number + path.substr(dot)
                        : path + "-" + number + ".png";
}

// Has two modes. With a frame count it steps by a fixed time, draws each frame, never waits and
// ends after the last one; otherwise it follows the clock until the player or the game quits. Each
// normal way out notifies the scene first and returns 0.
int SdlHost::Run(Scene& scene, const RunOptions& options, FrameHooks& hooks) {
    // The plain screenshot is taken on the last frame, and without a count there is none.
    if (!options.screenshotPath.empty() && options.frames <= 0) {
        throw std::invalid_argument("A screenshot needs a frame count above 0: " +
                                    std::to_string(options.frames));
    }
    const bool counted = options.frames > 0;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto seconds = [frequency](Uint64 ticks) {
        return static_cast<double>(ticks) / static_cast<double>(frequency);
    };
    Uint64 previous = SDL_GetPerformanceCounter();
    std::string title;
    // Starts empty so that the first pass differs from either answer and sets the screen saver;
    // later passes touch it only on a change.
    std::optional<bool> screenAwake;
    for (int frame = 1;; ++frame) {
        if (!PumpEvents(scene)) {
            scene.NotifyApplicationQuit();
            return 0;
        }
        if (const bool awake = Application::KeepScreenAwake(); screenAwake != awake) {
            screenAwake = awake;
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        // Hidden or minimised, the game plays on (timers, moves, the free hints' countdown)
        // at a slower pace, and nothing is drawn; a counted run draws every frame.
        const bool visible = counted || !(minimised || hidden);
        // One reading serves as the end of the previous step, the pacer's time and the start from
        // which the wait is measured.
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = counted ? options.fixedDeltaTime : pacer.DeltaTime(seconds(now - previous));
        previous = now;

        hooks.BeforeFrame(scene);
        scene.Frame(dt);
        // Runs also for frames that are not drawn, so the animations keep up with the scene.
        renderer->Advance(scene);
        hooks.AfterFrame(scene);
        // An empty title leaves the window's current one in place.
        if (std::string next = hooks.Title(scene); !next.empty() && next != title) {
            title = std::move(next);
            window->SetTitle(title);
        }
        const bool drawn = DrawIfDue(scene, visible, counted, seconds(now));

        const bool last = counted && frame >= options.frames;
        const bool inSequence =
            counted && options.screenshotEvery > 0 && frame % options.screenshotEvery == 0;
        if ((last || inSequence) && !options.screenshotPath.empty()) {
            // The pixels are read before the swap, because the back buffer's content is no longer
            // defined after it.
            glFinish();
            int width = 0;
            int height = 0;
            window->GetDrawableSize(width, height);
            const std::vector<std::uint8_t> pixels = renderer->Gl().ReadPixels(width, height);
            // A last frame that also falls in the sequence is saved twice: 10 frames with a
            // picture every 5 give files numbered 0005 and 0010, and the plain path.
            if (inSequence) {
                SdlWindow::SavePng(FrameSequencePath(options.screenshotPath, frame), width, height,
                                   pixels);
            }
            if (last) {
                SdlWindow::SavePng(options.screenshotPath, width, height, pixels);
            }
        }
        // Without a new picture there is nothing to swap in, and the window keeps showing the last
        // one.
        if (drawn) {
            window->Swap();
        }
        if (last && std::getenv("BURROW_FRAME_STATS") != nullptr) {
            const GlFrameStats& stats = renderer->Gl().LastFrame();
            std::fprintf(stderr,
                         "renderer: %s, %d samples; last frame: %d parts in %d draw calls, %ld "
                         "triangles (%ld at the finest detail)\n",
                         window->Renderer().c_str(), window->Samples(), stats.parts,
                         stats.drawCalls, stats.triangles, stats.finestTriangles);
        }
        if (last) {
            scene.NotifyApplicationQuit();
            return 0;
        }
        // Checked at the end of the pass, so the frame in which the game asks to quit is still
        // finished.
        if (Application::IsQuitRequested()) {
            scene.NotifyApplicationQuit();
            return 0;
        }
        // Keep to the frame rate the game asked for (60 by default), also where vsync does
        // not hold the swap back, so a fast frame does not spin the processor.
        if (!counted) {
            WaitForNextFrame(visible, now);
        }
    }
}

}  // namespace Engine::Sdl
