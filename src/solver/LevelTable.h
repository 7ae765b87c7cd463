// The table of levels that `burrow verify --table` prints: one row per level file, as Markdown
// per pack or as one JSON document.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solver/LevelAnalysis.h"

namespace Game::Solver {

struct LevelTableRow {
    int pack = 0;
    int level = 0;
    std::vector<std::string> kinds;  // "snail", "egg of spider", ...
    int width = 0;
    int height = 0;
    int moves = 0;                      // of the stored solution: the move budget
    int pointers = 0;                   // tutorial pointers; a level with pointers is a tutorial
    std::vector<std::string> problems;  // empty: the level passed
    std::optional<LevelAnalysis> analysis;

    std::string Name() const { return std::to_string(pack) + "-" + std::to_string(level); }
};

// One Markdown table per pack, each under a "### Pack N" heading.
void WriteLevelTable(std::ostream& out, const std::vector<LevelTableRow>& rows);

// {"levels": [...], "packProblems": [...], "ok": N, "failed": N}; figures that are not known
// are null. The fields are listed in assets/Levels/README.md.
void WriteLevelTableJson(std::ostream& out, const std::vector<LevelTableRow>& rows,
                         const std::vector<std::string>& packProblems);

}  // namespace Game::Solver
