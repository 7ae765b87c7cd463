#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow generate [--count N] [--seed N] [--size WxH] [--creatures MIN-MAX] [--kinds K,...]
// [--min-length N] [--max-states N] [--attempts N]`: proposes random candidate levels that the
// solver can complete, each with its metrics and its level file text (solution filled in).
int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options);
int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options,
                std::ostream& out);

}  // namespace App
