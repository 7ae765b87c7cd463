// burrow daily: the day's puzzle, made from the date, proven and measured.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow daily [--date YYYY-MM-DD] [--kinds K,... | --packs N,...] [--json]`: the puzzle of
// the date (today in UTC by default) for a player who has met the kinds given (all by default),
// or those of packs 1 and 2 and of the completed packs given; its level text with the
// solution, its optimum, its measures and its difficulty. Exit 0, or 2 for bad input.
int RunDaily(const std::vector<std::string>& args, const GlobalOptions& options);
// The same, printing to `out`; errors are thrown (UsageError for bad input).
int RunDaily(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out);

}  // namespace App
