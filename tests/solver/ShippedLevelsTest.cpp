// The solver's results on the shipped levels and the smaller benchmark boards, against a golden
// file: solutions, states searched and every figure of the table stay as they are while the
// solver changes inside. A level that is new or whose file changed is not in the file yet:
//   BURROW_UPDATE_GOLDEN=1 build/tests/burrow_solver_tests --gtest_filter='ShippedLevels*'
// rewrites it from the levels as they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "board/LevelReader.h"
#include "solver/BlueprintLayout.h"
#include "solver/LevelAnalysis.h"
#include "solver/Solver.h"

namespace Game::Solver {
namespace {

namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(BURROW_TEST_DATA) / "solver" / "shipped-levels.txt";
const fs::path SOURCE = fs::path(BURROW_SOURCE_ASSETS) / "..";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CompactBoard Board(const fs::path& file) {
    return CompactBoard(LayoutOf(Levels::LevelReader::Parse(ReadFile(file), file.string())));
}

// What the solver says about one board, as one line after its name.
std::string Figures(const CompactBoard& board, bool analyze) {
    std::ostringstream line;
    const Solver solver(board);
    const SearchResult solved = solver.Solve();
    line << "solution=" << FormatSolution(solved.solution) << " searched=" << solved.states;
    if (!analyze) {
        SearchOptions explore;
        explore.stopAtSolution = false;
        line << " states=" << solver.Solve(explore).states;
        return line.str();
    }
    const LevelAnalysis a = AnalyzeLevel(board);
    line << " states=" << a.states << " shortest=" << a.shortestSolutions
         << " order=" << a.shortestUpToOrder << " first=" << a.firstMoves
         << " losing=" << a.losingFirstMoves << " longer=" << a.longerFirstMoves
         << " narrow=" << a.narrowPositions << "/" << a.pathPositions
         << " fingerprint=" << a.canonical.Hex();
    return line.str();
}

// Every shipped level (analysed) and the benchmark boards under a million states (explored).
std::map<std::string, std::string> Actual() {
    std::map<std::string, std::string> lines;
    for (const auto& pack : fs::directory_iterator(fs::path(BURROW_SOURCE_ASSETS) / "Levels")) {
        if (!pack.is_directory()) {
            continue;
        }
        for (const auto& file : fs::directory_iterator(pack.path())) {
            const std::string name =
                pack.path().filename().string() + "-" + file.path().filename().string();
            lines[name] = Figures(Board(file.path()), true);
        }
    }
    for (const char* name : {"5x5-mixed-kinds", "7x7-four-walkers", "8x8-four-walkers"}) {
        lines[std::string("bench/") + name] =
            Figures(Board(SOURCE / "bench" / "levels" / name), false);
    }
    return lines;
}

TEST(ShippedLevels, SolverResultsStayAsTheyAre) {
    const std::map<std::string, std::string> actual = Actual();
    if (std::getenv("BURROW_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(GOLDEN);
        for (const auto& [name, figures] : actual) {
            out << name << " " << figures << "\n";
        }
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    std::istringstream golden(ReadFile(GOLDEN));
    std::string line;
    int compared = 0;
    while (std::getline(golden, line)) {
        const std::string name = line.substr(0, line.find(' '));
        const auto found = actual.find(name);
        if (found == actual.end()) {
            continue;  // a level that is gone
        }
        EXPECT_EQ(name + " " + found->second, line);
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace Game::Solver
