#pragma once

#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow` without a command: the desktop game in a window, or a counted run of it
// (--frames N, with --screenshot FILE rendered offscreen). Built only with the window
// backend; see WindowGameOptions.h for the options.
int RunWindowGame(const std::vector<std::string>& args, const GlobalOptions& options);

}  // namespace App
