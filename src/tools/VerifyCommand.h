#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace App {

// `burrow verify [DIR] [--packs FILE] [--max-states N] [--table]`: checks every level file
// under DIR (the resource folder's Levels/ by default). A level passes when it parses, keeps
// the shipped-level placement rules, is standardized and written in the canonical form, has a
// solution that the game scene plays to completion with exactly its moves, no shorter solution
// exists, and its pointers stay within the solution. The packs asset (FILE, by default
// config/progress.json beside DIR) must list exactly the level files present. Prints one line
// per level and a summary; exit 0 when everything passed, 1 otherwise, 2 for bad input.
// --table prints, per pack, a Markdown table of the levels' metrics for the designers' notes.
int RunVerify(const std::vector<std::string>& args, const GlobalOptions& options);
int RunVerify(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out);

}  // namespace App
