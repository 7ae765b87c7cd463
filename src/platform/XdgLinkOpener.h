// The desktop's link opener: xdg-open, started with posix_spawn and an argument vector, so a
// link reaches it as one argument and no shell ever reads it.
#pragma once

#include <string>
#include <vector>

#include "platform/Links.h"

namespace Engine {

class XdgLinkOpener : public LinkOpener {
  public:
    // The program is looked up on PATH unless it holds a slash.
    explicit XdgLinkOpener(std::string program = "xdg-open") : program(std::move(program)) {}

    // Refuses a link of another scheme; false also when the program could not be started.
    // The opener runs on its own; the game does not wait for it.
    bool Open(const std::string& url) override;

    // The argument vector the program is started with: its name, then the link.
    std::vector<std::string> Arguments(const std::string& url) const { return {program, url}; }

    // Starts a program with exactly these arguments and the game's environment, standard input
    // from /dev/null; a thread of its own waits for it, so no finished child is left behind.
    static bool Spawn(const std::vector<std::string>& arguments);

  private:
    std::string program;
};

}  // namespace Engine
