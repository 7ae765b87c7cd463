// When the window draws: every frame while something moves, at the idle frame rate while only
// idle animations play, never while the window is hidden; the game's frames run on regardless.
#pragma once

namespace Engine {

class FramePacer {
  public:
    struct Caps {
        int fps = 60;            // the game's frames per second while the window is seen
        int idleFps = 30;        // drawn per second at most while only idle animations play
        // The game's frames per second while the window is hidden: slow, but each frame well
        // under the frame-time limit, so the game's time keeps up with the clock.
        int hiddenFps = 20;
        float maxDeltaTime = 0;  // the largest frame time handed to the game; 0: no cap
    };

    // From the Application's settings, with 60 frames a second where it leaves it to us.
    static Caps FromApplication();

    explicit FramePacer(Caps caps) : caps(caps) {}

    // Seconds from one frame of the game to the next: at the target rate while something moves,
    // at the idle rate while only the idle animations play (input wakes the game sooner), at
    // the hidden rate while nobody sees the window.
    double FrameInterval(bool visible, bool moving) const;
    // The frame time the game gets for `elapsed` seconds of the clock.
    float DeltaTime(double elapsed) const;

    // After the game's frame at `now` (seconds): whether to draw it. `changed` says the picture
    // differs from the last one drawn in more than the idle animations; a frame that is not
    // drawn changes nothing here, so the next changed frame is drawn.
    bool ShouldDraw(double now, bool visible, bool changed);
    // The next frame is drawn whatever it shows (the window was uncovered or resized).
    void Invalidate() { invalid = true; }

    const Caps& Settings() const { return caps; }
    void Settings(const Caps& next) { caps = next; }

  private:
    Caps caps;
    bool invalid = true;
    bool drawnBefore = false;
    double lastDrawn = 0.0;
};

}  // namespace Engine
