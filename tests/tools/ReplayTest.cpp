/*
 * Replays levels through the replay command and compares what it prints with stored output, checks
 * how levels end, and tries malformed arguments and move strings. A named case is a set of files
 * in the replay test data: CaseArgs turns the name into arguments, and the expected text is read
 * beside it. Most tests start a new replay through RunReplay, while one keeps a single ReplayGame
 * across many levels to show that nothing carries over. The last tests call the move parser
 * directly.
 */
#include "tools/ReplayCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestServices.h"

namespace {

const std::filesystem::path DATA = std::filesystem::path(BURROW_TEST_DATA) / "replay";

// A file that cannot be opened gives an empty string, so a missing expected file shows up as a
// mismatch and not as a read error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

App::GlobalOptions Shipped() {
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    return options;
}

// Replays in a new game and returns the printed text. A nonzero exit code marks the test as failed
// but does not stop it, so the caller still gets the output to compare.
std::string Replay(std::vector<std::string> args) {
    std::ostringstream out;
    EXPECT_EQ(App::RunReplay(args, Shipped(), out), 0);
    return out.str();
}

// The .moves file is optional. Without it no --moves is passed, and the replay plays the level
// without being told the moves, as it does for a plain "1-1".
std::vector<std::string> CaseArgs(const std::string& name) {
    std::vector<std::string> args = {(DATA / (name + ".json")).string(), "--json"};
    const auto moves = DATA / (name + ".moves");
    if (std::filesystem::exists(moves)) {
        std::string line = ReadFile(moves);
        // Cuts line breaks at the end so they do not become part of the argument: for "1,1,E" plus
        // a newline the last other character is at index 4, so erasing starts at 5. In a file with
        // nothing but newlines the search yields npos, and npos + 1 wraps to 0, which clears the
        // string.
        line.erase(line.find_last_not_of("\n") + 1);
        args.insert(args.end(), {"--moves", line});
    }
    return args;
}

// The parameter is the file name without its ending, shared by the .json, .expected and optional
// .moves files of a case.
class ReplayCase : public testing::TestWithParam<std::string> {};

// Hand-made levels against their expected output, byte for byte. The random facings of the
// creatures (the seed) change nothing in it.
TEST_P(ReplayCase, PrintsTheExpectedJson) {
    const std::string expected = ReadFile(DATA / (GetParam() + ".expected"));
    for (const char* seed : {"1", "987654321"}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> args = CaseArgs(GetParam());
        args.insert(args.end(), {"--seed", seed});
        EXPECT_EQ(Replay(args), expected);
    }
}

// The same names are listed again in the test that follows; a new case has to be added to both
// lists.
INSTANTIATE_TEST_SUITE_P(HandMade, ReplayCase,
                         testing::Values("own_solution", "refusals", "death", "out_of_moves",
                                         "retreat_fall_completes", "bump_and_two_goals",
                                         "push_and_fly", "off_the_ring", "undo_after_death",
                                         "kinds_and_undo", "hatch_on_goal",
                                         "tutorial_and_restart"));

// One game replaying every case in turn, forwards and then backwards, gives each case the
// output of a game of its own: a replay starts its level as a new game would. Moves that play
// out in long frames end the same.
TEST(Replay, AGameReplayingLevelAfterLevelGivesEachTheOutputOfAFreshGame) {
    for (const float settle : {App::ReplayGame::FRAME_SECONDS, 0.25f}) {
        SCOPED_TRACE(settle);
        std::vector<std::string> names = {"own_solution",
                                          "refusals",
                                          "death",
                                          "out_of_moves",
                                          "retreat_fall_completes",
                                          "bump_and_two_goals",
                                          "push_and_fly",
                                          "off_the_ring",
                                          "undo_after_death",
                                          "kinds_and_undo",
                                          "hatch_on_goal",
                                          "tutorial_and_restart"};
        App::ReplayGame game(Shipped(), settle);
        // The second pass runs in reverse, so each case follows a different level than before, and
        // state left over from its predecessor would change the output.
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                std::ostringstream out;
                EXPECT_EQ(game.Replay(CaseArgs(name), out), 0);
                EXPECT_EQ(out.str(), ReadFile(DATA / (name + ".expected")));
            }
            std::ostringstream shipped;
            EXPECT_EQ(game.Replay({"2-6"}, shipped), 0);
            // Compares the long-lived game with a new one, here for a shipped level in its text
            // form.
            EXPECT_EQ(shipped.str(), Replay({"2-6"}));
            // A refused replay leaves the game as it was for the next one.
            std::ostringstream refused;
            // The refusal in the first pass is followed by the whole second pass, which would show
            // any damage it did.
            EXPECT_THROW(game.Replay({"1-999"}, refused), App::UsageError);
            std::reverse(names.begin(), names.end());
        }
    }
}

TEST(Replay, PlaysAShippedLevelByItsIdAndDrawsTheBoardWithoutJson) {
    const std::string text = Replay({"1-1"});
    EXPECT_EQ(text.rfind("level 1-1, 1 moves\n", 0), 0u) << text;
    EXPECT_NE(text.find("1,1,E: played;"), std::string::npos) << text;
    EXPECT_NE(text.find("\nLEVEL_COMPLETED, 0 moves left\n"), std::string::npos) << text;
}

// For designers' scripts: with --check, only a level that ends completed exits 0; the others
// still print everything, then fail with one line naming the level and how it ended.
TEST(Replay, CheckFailsUnlessTheLevelEndsCompleted) {
    // An empty --moves value is valid and means that no move is made, so 1-1 stays ONGOING,
    // whereas leaving the option out plays the level to its end.
    const struct {
        std::vector<std::string> args;
        const char* ending;  // empty: completed
    } cases[] = {
        {{"1-1"}, ""},
        {{"1-1", "--moves", ""}, "ONGOING"},
        {CaseArgs("death"), "DEATH"},
        {CaseArgs("out_of_moves"), "OUT_OF_MOVES"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--check");
        std::ostringstream out;
        const std::string ending = c.ending;
        if (ending.empty()) {
            EXPECT_EQ(App::RunReplay(args, Shipped(), out), 0);
            continue;
        }
        // Failing the check must be a plain runtime error. The usage handler comes first to single
        // out the wrong kind, because bad input and an unfinished level have different exit codes.
        try {
            App::RunReplay(args, Shipped(), out);
            ADD_FAILURE() << ending << ": exit 0";
        } catch (const App::UsageError& error) {
            ADD_FAILURE() << "a usage error: " << error.what();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what())
                          .find(": the replay ends in " + ending + ", not LEVEL_COMPLETED"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(out.str().empty()) << "the replay is printed first";
    }
}

TEST(Replay, LeavesThePlayersFilesAlone) {
    Burrow::Testing::TempDirectory home;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, since changing the environment may invalidate the pointer that
    // getenv returned. The pointer is later only tested for null, which tells an unset variable
    // from an empty one.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    Replay({"1-1", "--json"});
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// One refused command line. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; messagePart is a piece of the input or the reason that the error has to
// mention.
struct BadInput {
    const char* name;
    std::vector<std::string> args;
    const char* messagePart;
};

class ReplayRefuses : public testing::TestWithParam<BadInput> {};

// Every bad input is one clear line and a usage error (exit code 2).
TEST_P(ReplayRefuses, WithOneClearLine) {
    const BadInput& c = GetParam();
    std::ostringstream out;
    try {
        App::RunReplay(c.args, Shipped(), out);
        FAIL() << "accepted";
    } catch (const App::UsageError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // Bad input is refused before anything is printed, even when the level is good and only a
    // later move is malformed.
    EXPECT_EQ(out.str(), "");
}

// Built from DATA during static initialisation, which follows the order within a source file, so
// DATA must stay above this line.
const std::string GOOD = (DATA / "own_solution.json").string();
// A file that exists but does not hold a level, which makes its case different from the one with a
// missing path.
const std::string BROKEN = (DATA / "own_solution.expected").string();  // not a level

// For moves, the message must quote the piece at fault: in "1,1,E x,1,E" that is "x,1,E". In
// BadSeed the "-3" is refused as a value although it looks like an option, and the number in
// Overflow is too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReplayRefuses,
    testing::Values(BadInput{"NoLevel", {"--json"}, "needs a level"},
                    BadInput{"TwoLevels", {"1-1", "1-2"}, "second"},
                    BadInput{"UnknownOption", {"1-1", "--fast"}, "--fast"},
                    BadInput{"MovesWithoutValue", {"1-1", "--moves"}, "--moves"},
                    BadInput{"BadSeed", {"1-1", "--seed", "-3"}, "-3"},
                    BadInput{"TooFewPieces", {GOOD, "--moves", "1,1"}, "\"1,1\""},
                    BadInput{"NotANumber", {GOOD, "--moves", "1,1,E x,1,E"}, "\"x,1,E\""},
                    BadInput{"LowerCaseDirection", {GOOD, "--moves", "1,1,e"}, "\"1,1,e\""},
                    BadInput{"ExtraPiece", {GOOD, "--moves", "1,1,E,2"}, "\"1,1,E,2\""},
                    BadInput{"Overflow", {GOOD, "--moves", "99999999999,1,E"}, "99999999999"},
                    BadInput{"MissingShippedLevel", {"1-999"}, "level 1-999"},
                    BadInput{"MissingFile", {"no/such/level"}, "no/such/level"},
                    BadInput{"NotALevelFile", {BROKEN}, "own_solution.expected"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks may be spaces or tabs, in any number and at both ends, and coordinates may be negative.
// Text gives each move back without them. An empty string is an empty list of moves, not an error.
TEST(ReplayMoves, ParseTheSolutionNotationAndToleratesExtraBlanks) {
    const auto swipes = App::ParseReplayMoves("  2,1,E   -1,30,S\t4,4,N ");
    ASSERT_EQ(swipes.size(), 3u);
    EXPECT_EQ(swipes[0].Text(), "2,1,E");
    EXPECT_EQ(swipes[1].Text(), "-1,30,S");
    EXPECT_EQ(swipes[2].Text(), "4,4,N");
    EXPECT_TRUE(App::ParseReplayMoves("").empty());
}

// The letter must be a capital and stand alone between blanks: "UU" is refused, not read as two
// presses.
TEST(ReplayMoves, UIsAPressOfUndo) {
    const auto steps = App::ParseReplayMoves("U 2,1,E U");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps[0].undo);
    EXPECT_FALSE(steps[1].undo);
    EXPECT_EQ(steps[2].Text(), "U");
    for (const char* bad : {"u", "UU", "U,1", "1,1,U"}) {
        EXPECT_THROW(App::ParseReplayMoves(bad), App::UsageError) << bad;
    }
}

// Follows the same rules as U, and a step carries one meaning: the restart step does not have undo
// set, and the U after it does not have restart set.
TEST(ReplayMoves, RIsAPressOfRestart) {
    const auto steps = App::ParseReplayMoves("2,1,E R U");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FALSE(steps[0].restart);
    EXPECT_TRUE(steps[1].restart);
    EXPECT_FALSE(steps[1].undo);
    EXPECT_EQ(steps[1].Text(), "R");
    EXPECT_FALSE(steps[2].restart);
    for (const char* bad : {"r", "RR", "R,1", "1,1,R"}) {
        EXPECT_THROW(App::ParseReplayMoves(bad), App::UsageError) << bad;
    }
}

}  // namespace
