#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow generate [--count N] [--seed N] [--size WxH] [--creatures MIN-MAX] [--kinds K,...]
// [--min-length N] [--max-states N] [--attempts N]`: proposes random candidate levels that the
// solver can complete, each with its metrics and its level file text (solution filled in).
// Each candidate is flushed as it is found. SIGINT (Ctrl+C) ends the run cleanly after the
// attempt under way, with the seed printed again so that the run can be repeated; exit 130.
int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options);
// The same on `out`, without a signal handler; the run ends as for SIGINT once `stop` answers
// true (it is asked between attempts).
int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options,
                std::ostream& out, const std::function<bool()>& stop = {});

}  // namespace App
