// burrow verify: checks every level file, its solution, its optimality and the packs asset.
#include "tools/VerifyCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/CharacterType.h"
#include "board/LevelBlueprint.h"
#include "board/LevelFormatError.h"
#include "board/LevelReader.h"
#include "board/LevelRules.h"
#include "board/LevelWriter.h"
#include "guidance/Solution.h"
#include "guidance/SolutionFactory.h"
#include "platform/BoundedFile.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/Services.h"
#include "progress/ProgressConfiguration.h"
#include "solver/BlueprintLayout.h"
#include "solver/CompactBoard.h"
#include "solver/LevelAnalysis.h"
#include "solver/LevelTable.h"
#include "solver/Solver.h"
#include "tools/ReplayCommand.h"
#include "tools/SolveCommand.h"

namespace App {

namespace {

namespace fs = std::filesystem;
using Game::Levels::LevelBlueprint;

// An empty dir or packs means not given; RunVerify fills both in, and the second depends on the
// first.
struct VerifyOptions {
    std::string dir;
    std::string packs;
    std::uint64_t maxStates = Game::Solver::SearchOptions{}.maxStates;
    bool table = false;
    bool json = false;  // the table as JSON
};

VerifyOptions ParseVerifyOptions(const std::vector<std::string>& args) {
    VerifyOptions options;
    // A flag and not a test for an empty dir, so that a second folder is refused even after an
    // empty argument.
    bool haveDir = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--packs") {
            options.packs = TakeValue(args, i);
        } else if (arg == "--max-states") {
            options.maxStates = ParseMaxStates(TakeValue(args, i), arg);
        } else if (arg == "--table") {
            options.table = true;
        } else if (arg == "--json") {
            // JSON is a form of the table, so it switches the table on as well; RunVerify looks at
            // json only inside its table branch.
            options.json = options.table = true;
        } else if (arg.rfind("--", 0) == 0) {
            throw UsageError("verify: unknown option: " + arg);
        } else if (haveDir) {
            throw UsageError("verify takes one folder, got a second one: " + arg);
        } else {
            haveDir = true;
            options.dir = arg;
        }
    }
    return options;
}

// Folder and file names of packs and levels: plain decimal, as the resource paths write them.
std::optional<int> PlainNumber(const std::string& name) {
    // At most nine digits keep the value at 999999999 or less, so it fits an int and stoi cannot
    // throw. Refusing a leading zero gives each number a single spelling: "01" cannot stand beside
    // "1", and "0" is no number here.
    if (name.empty() || name.size() > 9 || name[0] == '0' ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(name);
}

std::vector<fs::directory_entry> SortedEntries(const fs::path& dir) {
    // The empty braces stand for the end iterator. A folder that cannot be opened throws here.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(dir), {});
    // The file system lists entries in no fixed order. Sorting makes the report repeatable and
    // settles which of two equal levels counts as the earlier: "10", "2", "notes" become "2",
    // "10", "notes".
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                  const auto na = PlainNumber(a.path().filename().string());
                  const auto nb = PlainNumber(b.path().filename().string());
                  if (na && nb) {
                      // Compared as numbers, because as text "10" would come before "2".
                      return *na < *nb;
                  }
                  if (na || nb) {
                      return na.has_value();  // numbers first
                  }
                  return a.path().filename() < b.path().filename();
              });
    return entries;
}

struct LevelFile {
    int pack = 0;
    int level = 0;
    fs::path path;

    // Written as pack and level, such as "2-15", the form in which the reports name a level.
    std::string Name() const { return std::to_string(pack) + "-" + std::to_string(level); }
};

// What lies under DIR: the level files in the pack folders, and everything that has no place
// there. Top-level Markdown files are the designers' notes.
struct Inventory {
    std::vector<LevelFile> levels;
    std::vector<std::string> strays;
};

Inventory TakeInventory(const fs::path& dir) {
    Inventory inventory;
    for (const auto& entry : SortedEntries(dir)) {
        const std::string name = entry.path().filename().string();
        const auto pack = PlainNumber(name);
        // Both conditions are needed: a plain file named "3" and a folder named "old" are strays.
        if (entry.is_directory() && pack) {
            // Goes one folder deep only. A folder inside a pack folder is listed as one stray, and
            // its content is not looked at.
            for (const auto& file : SortedEntries(entry.path())) {
                const auto level = PlainNumber(file.path().filename().string());
                if (file.is_regular_file() && level) {
                    inventory.levels.push_back({*pack, *level, file.path()});
                } else {
                    // Markdown files get no exception inside a pack folder; they are strays there.
                    inventory.strays.push_back(name + "/" + file.path().filename().string());
                }
            }
        } else if (!(entry.is_regular_file() && entry.path().extension() == ".md")) {
            inventory.strays.push_back(name);
        }
    }
    return inventory;
}

// Level files and the packs asset alike: a FIFO or /dev/zero given by mistake is refused.
std::string ReadFile(const fs::path& path) {
    return Engine::ReadBoundedText(path, Engine::ASSET_FILE_CAP);
}

std::string KindName(Game::Levels::CharacterType type) {
    std::string name(Game::Levels::CharacterTypeName(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string CanonicalFormProblem(const std::string& text, const LevelBlueprint& blueprint) {
    // Writes the parsed blueprint back and compares bytes, so a difference in spacing or order is
    // found even where both texts mean the same level.
    const std::string canonical = Game::Levels::LevelWriter::Write(blueprint);
    if (text == canonical) {
        return {};
    }
    std::size_t at = 0;
    // Stops at the first byte that differs, counted from 0. If one text is the start of the other,
    // it stops at the shorter length: "ab" against "abc" gives 2.
    while (at < text.size() && at < canonical.size() && text[at] == canonical[at]) {
        ++at;
    }
    return "not in the canonical form that LevelWriter writes (first difference at byte " +
           std::to_string(at) + ")";
}

// Plays the stored solution through the game scene, exactly as `burrow replay` does, and
// checks that the level is completed by its last move and not before.
std::vector<std::string> ReplayProblems(const LevelFile& file, int length,
                                        const GlobalOptions& options) {
    ReplayResult replay;
    try {
        // Only the path is handed over, so the replay does not depend on the blueprint that
        // VerifyLevel has parsed.
        replay = PlayReplay(ParseReplayOptions({file.path.string()}), options);
    } catch (const std::exception& error) {
        // A replay that throws becomes a problem of this level, so the levels after it are still
        // checked.
        return {std::string("replay failed: ") + error.what()};
    }
    // Returns at the first bad move, because the moves after it would be played from a position
    // the solution did not intend. Moves are numbered from 1 in the messages.
    for (std::size_t i = 0; i < replay.moves.size(); ++i) {
        const MoveRecord& move = replay.moves[i];
        const std::string which = "solution move " + std::to_string(i + 1) + " (" + move.move + ")";
        if (!move.accepted) {
            return {which + " is refused: " + move.reason};
        }
        if (!move.counts) {
            return {which + " does not count as a move"};
        }
        // The last move is left out, since it is the one that should end the level; its outcome is
        // checked after the loop.
        if (i + 1 < replay.moves.size() && move.phase != "ONGOING") {
            return {"the level ends in " + move.phase + " after " + which + " of " +
                    std::to_string(length)};
        }
    }
    const std::string& phase = replay.phase;
    const int movesLeft = replay.movesLeft;
    // Completing the level is not enough: the budget must be used up too. A solution of 12 moves
    // has to end in LEVEL_COMPLETED with 0 left.
    if (phase != "LEVEL_COMPLETED" || movesLeft != 0) {
        return {"the solution ends in " + phase + " with " + std::to_string(movesLeft) + " of " +
                std::to_string(length) + " moves left"};
    }
    return {};
}

// VerifyLevel may return early, and the fields it has not reached then keep their zeros and empty
// values.
struct LevelReport {
    LevelFile file;
    std::vector<std::string> problems;
    // Known once the level parsed and the solver ran.
    std::vector<std::string> kinds;
    int width = 0;
    int height = 0;
    int length = 0;
    int pointers = 0;
    std::uint64_t searched = 0;  // states the proof of optimality stored
    // Empty when the level never became a board; CopyProblem passes over such levels.
    std::optional<Game::Solver::LevelAnalysis> analysis;
};

std::vector<std::string> KindsOf(const LevelBlueprint& blueprint) {
    // Sets name each kind once, however many of it the level has, and sort the kinds by their enum
    // value. Characters come first, then eggs, so a kind that is there in both forms gives two
    // entries.
    std::set<int> characters;
    std::set<int> eggs;
    for (const auto& c : blueprint.characters) {
        characters.insert(static_cast<int>(c.type));
    }
    for (const auto& e : blueprint.eggs) {
        eggs.insert(static_cast<int>(e.characterType));
    }
    std::vector<std::string> kinds;
    for (int type : characters) {
        kinds.push_back(KindName(static_cast<Game::Levels::CharacterType>(type)));
    }
    for (int type : eggs) {
        kinds.push_back("egg of " + KindName(static_cast<Game::Levels::CharacterType>(type)));
    }
    return kinds;
}

LevelReport VerifyLevel(const LevelFile& file, const VerifyOptions& options,
                        const GlobalOptions& globalOptions, const Game::Solver::KindRules& rules) {
    LevelReport report;
    report.file = file;
    // An alias into the report, so that every return below carries the problems found so far.
    // Problems are collected, and the function stops early only where the next step has nothing to
    // work on.
    auto& problems = report.problems;
    std::string text;
    LevelBlueprint blueprint;
    try {
        text = ReadFile(file.path);
        blueprint = Game::Levels::LevelReader::Parse(text, file.path.string());
    } catch (const Game::Levels::LevelFormatError& error) {
        problems.push_back(error.Problem());
        return report;
    } catch (const std::exception& error) {
        problems.push_back(error.what());
        return report;
    }
    report.kinds = KindsOf(blueprint);
    // The largest coordinates serve as width and height, which is right only when the smallest
    // ones are 1; the check below reports a level where they are not.
    report.width = blueprint.GetPlatformMaxX();
    report.height = blueprint.GetPlatformMaxZ();
    report.pointers = blueprint.metadata.pointerCount;

    // Kept in a list of its own because it decides further down whether the solver may run at all.
    const std::vector<std::string> placement = Game::Levels::LevelRules::Problems(blueprint);
    problems.insert(problems.end(), placement.begin(), placement.end());
    // The form is compared only for a level that starts at 1 and 1, so a shifted level gets this
    // message and not a second one about bytes.
    if (blueprint.GetPlatformMinX() != 1 || blueprint.GetPlatformMinZ() != 1) {
        problems.push_back("not standardized: the smallest platform x and z are " +
                           std::to_string(blueprint.GetPlatformMinX()) + " and " +
                           std::to_string(blueprint.GetPlatformMinZ()) + ", not 1");
    } else if (std::string problem = CanonicalFormProblem(text, blueprint); !problem.empty()) {
        problems.push_back(problem);
    }

    std::shared_ptr<const Game::Solutions::Solution> solution;
    try {
        solution = Game::Solutions::SolutionFactory::Create(blueprint.metadata.solutionString);
    } catch (const std::exception& error) {
        problems.push_back(std::string("the solution does not parse: ") + error.what());
        return report;
    }
    // An empty pointer means that the level has no solution text to play, which differs from text
    // that does not parse. Without a solution there is no length to compare, so the checks end
    // here.
    if (!solution) {
        problems.push_back("no solution: a shipped level needs one for its move budget");
        return report;
    }
    report.length = solution->GetMoveCount();
    if (report.pointers > report.length) {
        problems.push_back("pointerCount " + std::to_string(report.pointers) +
                           " exceeds the solution's " + std::to_string(report.length) + " moves");
    }

    // Runs even when the placement rules are broken, since the game scene does not need the
    // solver's board. The list is also used below to judge a longer result of the solver.
    const std::vector<std::string> replay = ReplayProblems(file, report.length, globalOptions);
    problems.insert(problems.end(), replay.begin(), replay.end());
    if (!placement.empty()) {
        return report;  // the solver models only boards that keep the placement rules
    }

    std::unique_ptr<Game::Solver::CompactBoard> board;
    // Any failure to build the board is a problem of this level and does not end the whole run.
    try {
        board =
            std::make_unique<Game::Solver::CompactBoard>(Game::Solver::LayoutOf(blueprint), rules);
    } catch (const std::exception& error) {
        problems.push_back(std::string("the solver cannot model the level: ") + error.what());
        return report;
    }
    Game::Solver::SearchOptions search;
    search.maxStates = options.maxStates;
    const Game::Solver::Solver solver(*board);
    const Game::Solver::SearchResult result = solver.Solve(search);
    report.searched = result.states;
    using Status = Game::Solver::SearchResult::Status;
    // If the solver's shortest solution has as many moves as the stored one, none of these
    // branches applies, and the level counts as optimal.
    if (result.status == Status::GAVE_UP) {
        problems.push_back("optimality unproven: the solver gave up after " +
                           std::to_string(result.states) + " states (see --max-states)");
    } else if (result.status == Status::UNSOLVABLE) {
        problems.push_back("the solver finds no solution at all");
    } else if (static_cast<int>(result.solution.size()) < report.length) {
        problems.push_back("not optimal: " + std::to_string(result.solution.size()) +
                           " moves suffice: " + Game::Solver::FormatSolution(result.solution));
    } else if (static_cast<int>(result.solution.size()) > report.length && replay.empty()) {
        problems.push_back("the solver needs " + std::to_string(result.solution.size()) +
                           " moves where the game completes the level in " +
                           std::to_string(report.length) + ": the two disagree");
    }
    // Every reachable position, for the table and for the check against copies of other levels.
    Game::Solver::AnalysisOptions analysis;
    // The same limit as for the search, but here it must hold all reachable positions. A level can
    // therefore be solved within the limit and still not be analysed to the end.
    analysis.maxStates = options.maxStates;
    report.analysis = Game::Solver::AnalyzeLevel(*board, analysis);
    // Silent when the search has already given up, so that a limit that is too low is reported
    // once and not twice.
    if (!report.analysis->exhausted && result.status != Status::GAVE_UP) {
        problems.push_back("more than " + std::to_string(options.maxStates) +
                           " reachable positions: the check for copies of other levels needs "
                           "them all (see --max-states)");
    }
    return report;
}

// Whether the packs asset and the level files agree, and whether every pack can be opened.
std::vector<std::string> PackProblems(const Game::Persistence::ProgressConfiguration& packs,
                                      const Inventory& inventory, const std::string& source) {
    std::vector<std::string> problems;
    // Pack number to the level numbers found on disk, the side of the comparison that the asset is
    // held against.
    std::map<int, std::set<int>> files;
    for (const LevelFile& file : inventory.levels) {
        files[file.pack].insert(file.level);
    }
    std::set<int> listed;
    for (const auto& pack : packs.levelPacks) {
        listed.insert(pack.number);
        // The brackets add an empty set for a pack that has no level files, so the loop below
        // reports each of its levels as missing.
        const std::set<int>& present = files[pack.number];
        const std::string name = "pack " + std::to_string(pack.number);
        // Levels count from 1 without gaps. With a levelCount of 15, and files 1 to 16 but no 7,
        // this loop reports 7 and the next one reports 16.
        for (int level = 1; level <= pack.levelCount; ++level) {
            if (present.count(level) == 0) {
                problems.push_back(name + " has levelCount " + std::to_string(pack.levelCount) +
                                   " but no level file " + std::to_string(pack.number) + "/" +
                                   std::to_string(level));
            }
        }
        for (int level : present) {
            if (level > pack.levelCount) {
                problems.push_back("level file " + std::to_string(pack.number) + "/" +
                                   std::to_string(level) + " lies beyond the levelCount " +
                                   std::to_string(pack.levelCount) + " of " + name);
            }
        }
    }
    // The opposite direction: level files whose pack the asset does not list. A pack folder
    // without level files leaves no trace in the inventory, so it is not reported.
    for (const auto& [pack, levels] : files) {
        if (!levels.empty() && listed.count(pack) == 0) {
            problems.push_back("folder " + std::to_string(pack) + " has no pack in " + source);
        }
    }
    for (const std::string& stray : inventory.strays) {
        problems.push_back("not a level file: " + stray);
    }

    // A pack opens when the completed levels reach its threshold, so it can be reached only
    // through the levels of the packs that open before it.
    std::vector<Game::Assets::LevelPack> byThreshold = packs.levelPacks;
    // Stable, so that packs with the same threshold keep their order in the asset. It works on a
    // copy, as the configuration itself is const.
    std::stable_sort(byThreshold.begin(), byThreshold.end(), [](const auto& a, const auto& b) {
        return a.starsToUnlock < b.starsToUnlock;
    });
    long long reachable = 0;
    for (const auto& pack : byThreshold) {
        // With thresholds 0, 10 and 40 and 15 levels in each pack, the sums before them are 0, 15
        // and 30. The first two open, while the third needs 40 and is reported.
        if (pack.starsToUnlock > reachable) {
            problems.push_back("pack " + std::to_string(pack.number) +
                               " can never open: it needs " + std::to_string(pack.starsToUnlock) +
                               " completed levels, and the packs that open before it hold " +
                               std::to_string(reachable));
        }
        // Added for a pack that was just reported too, so the next one is measured against the
        // levels of all packs before it.
        reachable += pack.levelCount;
    }
    return problems;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in front of a part once there is text before it, so one problem
        // stands alone and none gives an empty text.
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

std::string Plural(std::uint64_t n, const std::string& word) {
    // Adds an "s" for every number but 1, zero included, so it suits only words with a regular
    // plural.
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// A level whose reachable positions are those of an earlier one after a symmetry is a copy.
std::string CopyProblem(const std::vector<LevelReport>& earlier, const LevelReport& report) {
    if (!report.analysis) {
        return {};
    }
    // Searches from the first level on and returns the first match, so a level with several twins
    // names the earliest of them.
    for (const LevelReport& e : earlier) {
        if (!e.analysis) {
            continue;
        }
        if (const auto symmetry = Game::Solver::SameLevel(*e.analysis, *report.analysis)) {
            return "one level with " + e.file.Name() + ": its reachable positions, " +
                   Game::Solver::SymmetryText(*symmetry) + ", are those of " + e.file.Name();
        }
    }
    return {};
}

// The number of searched states is left out, as only the line for each level in RunVerify prints
// it.
Game::Solver::LevelTableRow RowOf(const LevelReport& r) {
    Game::Solver::LevelTableRow row;
    row.pack = r.file.pack;
    row.level = r.file.level;
    row.kinds = r.kinds;
    row.width = r.width;
    row.height = r.height;
    row.moves = r.length;
    row.pointers = r.pointers;
    row.problems = r.problems;
    row.analysis = r.analysis;
    return row;
}

}  // namespace

int RunVerify(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunVerify(args, options, std::cout);
}

int RunVerify(const std::vector<std::string>& args, const GlobalOptions& globalOptions,
              std::ostream& out) {
    VerifyOptions options = ParseVerifyOptions(args);
    // CommandKindRules and the default folder below both read from these services, so they have to
    // be in place first.
    Engine::ScopedServices scoped(SolverServices(globalOptions));
    // Only a folder on disk has a root from which a default path can be built. For any other kind
    // the pointer is null, dir stays empty, and the check below refuses it.
    const auto* resources = dynamic_cast<const Engine::DirectoryResourceFolder*>(
        Engine::Services::Current().resources.get());
    if (options.dir.empty() && resources != nullptr) {
        options.dir =
            (resources->Root() / std::string(Game::Levels::LevelReader::LEVELS_DIRECTORY)).string();
    }
    const fs::path dir(options.dir);
    std::error_code error;
    // The form with an error code does not throw: a path that is missing or cannot be read counts
    // as not a folder.
    if (!fs::is_directory(dir, error)) {
        throw UsageError("verify: not a folder: " + options.dir);
    }
    if (options.packs.empty()) {
        // The packs asset of the resource folder that holds DIR as its Levels/.
        options.packs = (dir / ".." / Game::Persistence::ProgressConfiguration::RESOURCE_PATH)
                            .lexically_normal()
                            .string();
    }
    // Read once for all levels, from the resource folder of the services, even when DIR lies
    // somewhere else.
    const Game::Solver::KindRules rules = CommandKindRules();

    const Inventory inventory = TakeInventory(dir);
    std::vector<LevelReport> reports;
    std::size_t failed = 0;
    for (const LevelFile& file : inventory.levels) {
        LevelReport report = VerifyLevel(file, options, globalOptions, rules);
        // Has to come before the report joins the list, or the level would be found to be a copy
        // of itself. Of two equal levels only the later one gets the problem.
        if (std::string copy = CopyProblem(reports, report); !copy.empty()) {
            report.problems.push_back(copy);
        }
        reports.push_back(std::move(report));
        // The report has been moved from, so the lines below use the one in the list. The
        // reference holds only until the next push_back, which may move the elements.
        const LevelReport& r = reports.back();
        if (!r.problems.empty()) {
            ++failed;
        }
        // With a table the levels are shown together at the end; the failure above has already
        // been counted.
        if (options.table) {
            continue;
        }
        // No problems means that the search finished and found nothing shorter, which is what lets
        // the line say so.
        if (r.problems.empty()) {
            out << r.file.Name() << " ok: " << Plural(static_cast<std::uint64_t>(r.length), "move")
                << ", none shorter (" << Plural(r.searched, "state") << " searched), "
                << Plural(static_cast<std::uint64_t>(r.pointers), "pointer") << "\n";
        } else {
            out << r.file.Name() << " FAIL: " << Join(r.problems) << "\n";
        }
    }
    std::vector<std::string> packProblems;
    // An asset that is missing or broken becomes a pack problem, so the results of the levels are
    // still printed. If this throws, none of the comparisons in PackProblems appear.
    try {
        const auto packs = Game::Persistence::ProgressConfiguration::FromJson(
            ReadFile(options.packs), options.packs);
        packProblems = PackProblems(packs, inventory, options.packs);
    } catch (const std::exception& e) {
        packProblems.push_back(std::string(e.what()) + " (name the packs asset with --packs FILE)");
    }
    // Without this, an empty folder could pass with nothing checked.
    if (inventory.levels.empty()) {
        packProblems.push_back("no level files under " + options.dir);
    }
    if (options.table) {
        std::vector<Game::Solver::LevelTableRow> rows;
        for (const LevelReport& r : reports) {
            rows.push_back(RowOf(r));
        }
        if (options.json) {
            Game::Solver::WriteLevelTableJson(out, rows, packProblems);
            // Returns before the text lines, which would spoil the JSON. The pack problems are
            // passed to the writer instead, and the exit code follows the same rule as at the end.
            return failed == 0 && packProblems.empty() ? 0 : 1;
        }
        Game::Solver::WriteLevelTable(out, rows);
        out << "\n";
    }
    // These lines follow the text table too, since the plain writer above is given only the rows.
    for (const std::string& problem : packProblems) {
        out << "packs FAIL: " << problem << "\n";
    }

    // Levels and packs are judged apart: a pack problem does not raise the number of failed
    // levels, but it does make the exit code 1.
    out << Plural(reports.size(), "level") << " in " << options.dir << ": "
        << reports.size() - failed << " ok, " << failed << " failed; packs "
        << (packProblems.empty() ? "ok" : "failed") << "\n";
    return failed == 0 && packProblems.empty() ? 0 : 1;
}

}  // namespace App
