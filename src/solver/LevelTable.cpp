// Writes the table of levels as Markdown and as JSON.
#include "solver/LevelTable.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "solver/Difficulty.h"

namespace Game::Solver {

namespace {

// The separator goes in only once the text holds something, so "snail" and "egg of spider" become
// "snail, egg of spider" and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The figures that need every reachable position, or "?".
struct Figures {
    std::string states = "?";
    std::string shortest = "?";
    std::string upToOrder = "?";
    std::string firstMoves = "?";
    std::string longer = "?";
    std::string narrow = "?";
    std::string difficulty = "?";
};

// Fills the figures in stages, returning as soon as the next ones can't be known. Without an
// analysis every figure stays "?"; after a search that stopped early only the state count is
// given, with a "+" to mark it as partial, such as "5000+".
Figures FiguresOf(const LevelTableRow& row) {
    Figures f;
    if (!row.analysis) {
        return f;
    }
    const LevelAnalysis& a = *row.analysis;
    f.states = std::to_string(a.states) + (a.exhausted ? "" : "+");
    if (!a.exhausted) {
        return f;
    }
    // Incomplete counts still show the number of shortest solutions, marked "+", but the number up
    // to order falls back to "?".
    const std::string more = a.countsComplete ? "" : "+";
    f.shortest = std::to_string(a.shortestSolutions) + more;
    f.upToOrder = a.countsComplete ? std::to_string(a.shortestUpToOrder) : "?";
    // "5 (2)" means five first moves, two of them losing.
    f.firstMoves = std::to_string(a.firstMoves) + " (" + std::to_string(a.losingFirstMoves) + ")";
    f.longer = std::to_string(a.longerFirstMoves);
    f.narrow = std::to_string(a.narrowPositions) + "/" + std::to_string(a.pathPositions);
    // Difficulty may return nothing even for an exhausted analysis; the figure then stays "?".
    if (const auto d = Difficulty(a)) {
        f.difficulty = OneDecimal(*d);
    }
    return f;
}

}  // namespace

// Rows must come grouped by pack: a heading is written whenever the pack differs from the row
// before, so packs 1, 2, 1 would give three tables. Starting at -1 lets the first row open a table
// for any pack number from 0 up.
void WriteLevelTable(std::ostream& out, const std::vector<LevelTableRow>& rows) {
    int pack = -1;
    for (const LevelTableRow& r : rows) {
        if (r.pack != pack) {
            pack = r.pack;
            out << "\n### Pack " << pack << "\n\n"
                << "| level | kinds | board | moves | states | shortest solutions | up to order "
                   "| first moves (losing) | longer | narrow | difficulty | pointers | verify |\n"
                << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
        }
        const Figures f = FiguresOf(r);
        // The cells must keep the order and number of the thirteen header columns above.
        out << "| " << r.Name() << " | " << Join(r.kinds) << " | " << r.width << "×" << r.height
            << " | " << r.moves << " | " << f.states << " | " << f.shortest << " | " << f.upToOrder
            << " | " << f.firstMoves << " | " << f.longer << " | " << f.narrow << " | "
            << f.difficulty << " | " << r.pointers << " | " << (r.problems.empty() ? "ok" : "FAIL")
            << " |\n";
    }
}

// Writes every key for every level, with null for an unknown figure, so readers can rely on the
// same fields throughout. The ordered JSON type keeps the keys in the order they are assigned
// here.
void WriteLevelTableJson(std::ostream& out, const std::vector<LevelTableRow>& rows,
                         const std::vector<std::string>& packProblems) {
    using Json = nlohmann::ordered_json;
    Json levels = Json::array();
    std::size_t failed = 0;
    for (const LevelTableRow& r : rows) {
        failed += r.problems.empty() ? 0 : 1;
        Json level;
        level["level"] = r.Name();
        level["pack"] = r.pack;
        level["number"] = r.level;
        level["kinds"] = r.kinds;
        level["width"] = r.width;
        level["height"] = r.height;
        level["moves"] = r.moves;
        level["pointers"] = r.pointers;
        level["tutorial"] = r.pointers > 0;
        // Points into the row's own optional, and is null when the level has no analysis. The
        // flags below test it first, so the figures they guard never dereference null.
        const LevelAnalysis* a = r.analysis ? &*r.analysis : nullptr;
        const bool known = a != nullptr && a->exhausted;
        const bool solved = known && a->status == SearchResult::Status::SOLVED;
        level["optimal"] = solved ? Json(a->OptimalLength()) : Json();
        level["solution"] = solved ? Json(FormatSolution(a->solution)) : Json();
        // Given even for a search that stopped early; "exhausted" tells whether the number is the
        // full count.
        level["states"] = a != nullptr ? Json(a->states) : Json();
        level["exhausted"] = a != nullptr && a->exhausted;
        // The two solution counts need more than an exhausted search: their own counting must have
        // finished too.
        const bool counted = known && a->countsComplete;
        level["shortestSolutions"] = counted ? Json(a->shortestSolutions) : Json();
        level["shortestUpToOrder"] = counted ? Json(a->shortestUpToOrder) : Json();
        level["firstMoves"] = known ? Json(a->firstMoves) : Json();
        level["losingFirstMoves"] = known ? Json(a->losingFirstMoves) : Json();
        level["longerFirstMoves"] = known ? Json(a->longerFirstMoves) : Json();
        level["losingFirstMoveShare"] = known ? Json(a->LosingFirstMoveShare()) : Json();
        level["losingOrLongerFirstMoveShare"] =
            known ? Json(a->LosingOrLongerFirstMoveShare()) : Json();
        level["narrowPositions"] = known ? Json(a->narrowPositions) : Json();
        level["pathPositions"] = known ? Json(a->pathPositions) : Json();
        level["narrowShare"] = known ? Json(a->NarrowShare()) : Json();
        const auto difficulty = a != nullptr ? Difficulty(*a) : std::nullopt;
        level["difficulty"] = difficulty ? Json(*difficulty) : Json();
        level["fingerprint"] = known ? Json(a->canonical.Hex()) : Json();
        level["verify"] = r.problems.empty() ? "ok" : "FAIL";
        level["problems"] = r.problems;
        levels.push_back(std::move(level));
    }
    Json document;
    document["levels"] = std::move(levels);
    document["packProblems"] = packProblems;
    // Cannot wrap below zero, since each row adds at most one to the failures. Pack problems are
    // listed but change neither total.
    document["ok"] = rows.size() - failed;
    document["failed"] = failed;
    out << document.dump(2) << "\n";
}

}  // namespace Game::Solver
