// An X server of a test's own (Xvfb, no window manager) and what the server says of a window,
// kept apart from the game's headers, which X11's macros would clash with.
#pragma once

#include <sys/types.h>
#include <string>

#include <glm/vec2.hpp>

namespace TestSupport {

// Xvfb on a free display from 150 to 249, away from the low numbers people pick by hand;
// stopped again at the end. Empty when there is no Xvfb to start.
class Xvfb {
  public:
    explicit Xvfb(const std::string& screen);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // Sets the root window's RESOURCE_MANAGER, as xrdb does.
    void SetResources(const std::string& resources) const;

    std::string display;

  private:
    pid_t pid = -1;
};

// The size of the X window named `title` as the server has it, not as SDL believes it.
glm::ivec2 RealWindowSize(const std::string& displayName, const std::string& title);

}  // namespace TestSupport
