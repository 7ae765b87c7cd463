// burrow generate: random candidate levels that the solver proves and measures.
#include "tools/GenerateCommand.h"

#include <signal.h>

#include <csignal>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string_view>

#include "board/CharacterType.h"
#include "board/LevelWriter.h"
#include "platform/MersenneRandomSource.h"
#include "solver/BlueprintLayout.h"
#include "solver/Difficulty.h"
#include "solver/LevelAnalysis.h"
#include "solver/LevelGenerator.h"
#include "tools/SolveCommand.h"

namespace App {

namespace {

struct GenerateOptions {
    std::uint64_t count = 5;
    // Empty means that the run draws a seed itself. Being optional, it lets 0 count as a seed that
    // was given.
    std::optional<std::uint64_t> seed;
    std::uint64_t minLength = 3;
    std::uint64_t maxStates = 1'000'000;
    std::uint64_t attempts = 2000;
    Game::Solver::GeneratorOptions generator;
};

// "A-B" or "A" as a range of positive numbers up to `limit`.
std::pair<int, int> ParseRange(const std::string& text, char separator, const std::string& option,
                               int limit) {
    // Without a separator `cut` is npos, so `low` is the whole text and `high` repeats it: "4"
    // gives {4, 4}, and "2-5" gives {2, 5}.
    const std::size_t cut = text.find(separator);
    const std::string low = text.substr(0, cut);
    const std::string high = cut == std::string::npos ? low : text.substr(cut + 1);
    const auto a = ParseCount(low, option);
    const auto b = ParseCount(high, option);
    // Compared as 64-bit numbers before the casts below, so both ends are known to fit an int.
    // With a limit of 16, "5-3" and "2-17" are refused and "16" passes.
    if (a > b || b > static_cast<std::uint64_t>(limit)) {
        throw UsageError(option + " needs a range up to " + std::to_string(limit) + ": " + text);
    }
    return {static_cast<int>(a), static_cast<int>(b)};
}

std::vector<int> ParseKinds(const std::string& text) {
    std::vector<int> kinds;
    std::size_t begin = 0;
    // The `<=` gives the text after the last comma its turn even when it is empty, so a trailing
    // comma or an empty list is looked up as an empty name. For "A,B" (size 3) `begin` goes 0, 2,
    // 4, and 4 ends the loop.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const std::string name = text.substr(begin, end - begin);
        bool known = false;
        // The name must match exactly, case included, and the enum's number is what is stored. A
        // kind named twice goes into the list twice.
        for (int t = 0; t < Game::Levels::CHARACTER_TYPE_COUNT; ++t) {
            if (Game::Levels::CharacterTypeName(static_cast<Game::Levels::CharacterType>(t)) ==
                name) {
                kinds.push_back(t);
                known = true;
            }
        }
        if (!known) {
            throw UsageError("--kinds: unknown creature kind: " + name);
        }
        begin = end + 1;
    }
    return kinds;
}

GenerateOptions ParseGenerateOptions(const std::vector<std::string>& args) {
    GenerateOptions options;
    // The loop relies on TakeValue moving `i` on to the value it takes; otherwise the value would
    // come round again as an unknown argument. An option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--count") {
            options.count = ParseCount(TakeValue(args, i), arg);
        } else if (arg == "--seed") {
            const std::string value = TakeValue(args, i);
            options.seed = ParseDigits<std::uint64_t>(value);
            if (!options.seed) {
                throw UsageError("--seed needs a whole number: " + value);
            }
        } else if (arg == "--size") {
            const std::string value = TakeValue(args, i);
            const std::size_t x = value.find('x');
            if (x == std::string::npos) {
                throw UsageError("--size needs WxH, for example 5x7: " + value);
            }
            const auto width = ParseCount(value.substr(0, x), arg);
            const auto height = ParseCount(value.substr(x + 1), arg);
            // Checked before the casts to int. The sides are limited separately, so 64x64 passes
            // and 65x1 does not.
            if (width > 64 || height > 64) {
                throw UsageError("--size is at most 64x64: " + value);
            }
            // Minimum and maximum are set to the same number, so "5x7" fixes the width at 5 and
            // the height at 7 instead of leaving a range to choose from.
            options.generator.minWidth = options.generator.maxWidth = static_cast<int>(width);
            options.generator.minHeight = options.generator.maxHeight = static_cast<int>(height);
        } else if (arg == "--creatures") {
            const auto [low, high] = ParseRange(TakeValue(args, i), '-', arg, 16);
            options.generator.minCreatures = low;
            options.generator.maxCreatures = high;
        } else if (arg == "--kinds") {
            options.generator.kinds = ParseKinds(TakeValue(args, i));
        } else if (arg == "--min-length") {
            options.minLength = ParseCount(TakeValue(args, i), arg);
        } else if (arg == "--max-states") {
            options.maxStates = ParseMaxStates(TakeValue(args, i), arg);
        } else if (arg == "--attempts") {
            options.attempts = ParseCount(TakeValue(args, i), arg);
        } else {
            throw UsageError("generate: unknown argument: " + arg);
        }
    }
    return options;
}

}  // namespace

namespace {

// A volatile sig_atomic_t is a type that a signal handler may write while the main program reads
// it.
volatile std::sig_atomic_t interrupted = 0;

// Does nothing but set the flag, because very little is allowed inside a signal handler. The
// printing and the exit happen in the loop of RunGenerate, at its next question to `stop`.
extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

// SIGINT sets the flag while the object lives; the previous handler comes back after.
class InterruptFlag {
  public:
    InterruptFlag() {
        // Cleared before the handler is installed: an interrupt left from an earlier run does not
        // end this one, and one that comes right after the installation is not wiped out.
        interrupted = 0;
        // The braces zero the whole structure, so no flags such as SA_RESTART are set.
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &previous);
    }
    ~InterruptFlag() { ::sigaction(SIGINT, &previous, nullptr); }
    // A copy would put the previous handler back when it died, while the original still counted on
    // its own.
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

  private:
    struct sigaction previous {};
};

}  // namespace

int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options) {
    // Must outlive the call below: the return value is computed first, and only then is the
    // previous handler restored.
    const InterruptFlag flag;
    return RunGenerate(args, options, std::cout, [] { return interrupted != 0; });
}

int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& globalOptions,
                std::ostream& out, const std::function<bool()>& stop) {
    const GenerateOptions options = ParseGenerateOptions(args);
    Engine::ScopedServices scoped(SolverServices(globalOptions));
    const Game::Solver::KindRules rules = CommandKindRules();
    // The seed is drawn here, not hidden in the random source, so that it can be printed and the
    // run repeated with --seed.
    const std::uint64_t seed =
        options.seed ? *options.seed : Engine::MersenneRandomSource::EntropySeed();
    // One source feeds all attempts, so a proposal depends on those before it. Repeating a run
    // takes the same generator options as well as the same seed.
    Engine::MersenneRandomSource random(seed);
    Game::Solver::LevelGenerator generator(random, options.generator);
    out << "seed: " << seed << std::endl;

    std::uint64_t found = 0;
    // Ends at whichever comes first, enough candidates or the last attempt. Rejected layouts use
    // up attempts too.
    for (std::uint64_t attempt = 0; attempt < options.attempts && found < options.count;
         ++attempt) {
        // An empty `stop` is never called. Since the question comes before the attempt begins,
        // `attempt` is the number of attempts finished. The exit code 130 is the shell's 128 plus
        // 2 for SIGINT.
        if (stop && stop()) {
            out << "interrupted after " << attempt << " attempts, with " << found << " of "
                << options.count << " candidates; seed: " << seed << std::endl;
            return 130;
        }
        const Game::Solver::LevelLayout layout = generator.Propose();
        const Game::Solver::CompactBoard board(layout, rules);
        Game::Solver::AnalysisOptions analysis;
        analysis.maxStates = options.maxStates;
        const Game::Solver::LevelAnalysis a = Game::Solver::AnalyzeLevel(board, analysis);
        // Any status but SOLVED is dropped, and so is a solution that is too short: with the
        // default minimum of 3, a length of 2 is skipped and 3 is kept.
        if (a.status != Game::Solver::SearchResult::Status::SOLVED ||
            a.solution.size() < options.minLength) {
            continue;
        }
        ++found;
        Game::Levels::LevelBlueprint blueprint = Game::Solver::BlueprintOf(layout);
        // Filled in before the level is written, so the printed text carries its own solution.
        blueprint.metadata.solutionString = Game::Solver::FormatSolution(a.solution);
        // The "+" marks a state count from a search that did not exhaust the states, so the number
        // is not the full count.
        out << "candidate " << found << ": length " << a.solution.size() << ", states " << a.states
            << (a.exhausted ? "" : "+");
        // Difficulty may give no value, and then the line ends after the states.
        if (const auto difficulty = Game::Solver::Difficulty(a)) {
            out << ", first moves " << a.firstMoves << " (optimal " << a.optimalFirstMoves
                << ", losing " << a.losingFirstMoves << "), shortest solutions up to order "
                << a.shortestUpToOrder << ", difficulty " << std::fixed << std::setprecision(1)
                << *difficulty << std::defaultfloat;
        }
        out << "\n" << Game::Levels::LevelWriter::Write(blueprint) << std::endl;
    }
    // Only running out of attempts leads here. The candidates found so far are already printed,
    // and the exit code 1 tells a script that there are fewer than asked for.
    if (found < options.count) {
        out << "found " << found << " of " << options.count << " candidates in " << options.attempts
            << " attempts\n";
        return 1;
    }
    return 0;
}

}  // namespace App
