#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow progress show [--json] | export FILE | import FILE | reset [--yes]`: the
// player's own tools for the saved progress in the XDG data folder. The record stays
// encrypted at rest; an export is a file of the same layout as the save files.
int RunProgress(const std::vector<std::string>& args, const GlobalOptions& options);
// The same on the given streams; failures are thrown as one-line errors (UsageError
// for a command line it does not understand).
int RunProgress(const std::vector<std::string>& args, const GlobalOptions& options,
                std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace App
