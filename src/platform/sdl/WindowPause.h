// When the desktop window counts as paused: minimised, or without the keyboard's focus. An
// outside link takes the focus away, and coming back gives it back; that is the pause and
// resume the game counts as a return.
#pragma once

#include <optional>

namespace Engine::Sdl {

// Each call answers the change to report to the scene: true for a pause, false for a resume,
// nothing when the window stays as it was (paused while minimised and unfocused alike).
class WindowPause {
  public:
    std::optional<bool> Minimised(bool minimised);
    std::optional<bool> Focused(bool focused);
    bool IsPaused() const { return paused; }
    bool IsMinimised() const { return minimised; }

  private:
    std::optional<bool> Settle();

    bool minimised = false;
    bool unfocused = false;
    bool paused = false;
};

}  // namespace Engine::Sdl
