/*
 * Runs the solve and generate commands in process against the shipped assets and checks their exit
 * codes, printed text and exceptions. The solve tests write small levels into a temporary folder
 * and compare the captured output line by line. The generate tests use a fixed seed; two of them
 * watch the output at each flush and stop the run from inside that callback, so a candidate has to
 * be flushed before the stop can take effect.
 */
#include "tools/SolveCommand.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "support/TestServices.h"
#include "tools/GenerateCommand.h"

namespace App {
namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// An exception from RunSolve passes straight through, so bad input yields no Outcome; the
// usage-error test relies on that.
Outcome Solve(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    Outcome run;
    run.code = RunSolve(args, options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// std::getline drops the line ends and adds no empty entry for a final newline, so the size is the
// number of printed lines. Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class SolveCommandTest : public ::testing::Test {
  protected:
    // The unnamed stream is destroyed at the end of its statement, which closes the file before
    // its path reaches a command that reads it.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    Burrow::Testing::TempDirectory dir;
};

// Three snails in a row east of a goal: two moves, or unsolvable behind a wall.
constexpr const char* ROW =
    R"({"platforms":[{"x":1,"z":1,"goal":false},{"x":2,"z":1,"goal":false},)"
    R"({"x":3,"z":1,"goal":true}],"walls":[%WALLS%],"characters":[{"x":1,"z":1,"type":0}],)"
    R"("eggs":[],"metadata":{"solutionString":"","pointerCount":0}})";

// Puts the wall objects in place of the marker, whose length is the 7. An empty string leaves an
// empty walls array: the open row, with the character at x 1 and the goal at x 3.
std::string Row(const std::string& walls) {
    std::string text = ROW;
    text.replace(text.find("%WALLS%"), 7, walls);
    return text;
}

TEST_F(SolveCommandTest, PrintsTheSolutionAndItsFigures) {
    const Outcome run = Solve({Write("row", Row(""))});
    EXPECT_EQ(run.code, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4U) << run.out;
    EXPECT_EQ(lines[0], "1,1,E 2,1,E");
    EXPECT_EQ(lines[1], "length: 2");
    // The count of 2 agrees with the character standing at x 1 and at x 2; the finished position
    // at x 3 is not in it.
    EXPECT_EQ(lines[2], "states: 2");
    EXPECT_EQ(lines[3].rfind("time: ", 0), 0U);
    EXPECT_NE(lines[3].find(" ms"), std::string::npos);

    // A shipped level by its id.
    EXPECT_EQ(Solve({"1-1"}).code, 0);
}

TEST_F(SolveCommandTest, ReportsUnsolvableAndGaveUpWithExitCodeOne) {
    // The wall lies between x 2 and the goal at x 3, so the character can still reach x 2: two
    // states are visited before the search runs out.
    const Outcome walled = Solve({Write("walled", Row(R"({"x1":2,"z1":1,"x2":3,"z2":1})"))});
    EXPECT_EQ(walled.code, 1);
    EXPECT_EQ(Lines(walled.out)[0], "unsolvable");
    EXPECT_EQ(Lines(walled.out)[1], "states: 2");

    // The open row takes two states, so a limit of one stops the search early. The exit code is
    // the same as for an unsolvable level; the first output line tells them apart.
    const Outcome limited = Solve({Write("row", Row("")), "--max-states", "1"});
    EXPECT_EQ(limited.code, 1);
    EXPECT_EQ(Lines(limited.out)[0], "gave up");
    EXPECT_EQ(Lines(limited.out)[1], "states: 1");
}

TEST_F(SolveCommandTest, BadInputIsAUsageError) {
    const std::string good = Write("row", Row(""));
    // The large limit, 268435455, is one more than the 268435454 that the verify tests name as the
    // most the solver can store.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {good, "--max-states"},
        {good, "--max-states", "0"},
        {good, "--max-states", "12x"},
        {good, "--max-states", "268435455"},
        {good, "--fast"},
        {good, good},
        {(dir.Path() / "missing").string()},
        {Write("broken", "{\"platforms\":")},
        // The solver's model needs every character off the goals.
        {Write("on-goal", R"({"platforms":[{"x":1,"z":1,"goal":true}],"walls":[],)"
                          R"("characters":[{"x":1,"z":1,"type":0}],"eggs":[],)"
                          R"("metadata":{"solutionString":"","pointerCount":0}})")},
        {"99-1"},
    };
    for (const auto& args : cases) {
        EXPECT_THROW(Solve(args), UsageError) << (args.empty() ? "(none)" : args.back());
    }
}

TEST(GenerateCommand, ProposesSolvableCandidatesReproducibly) {
    GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    const std::vector<std::string> args = {"--seed",       "5",
                                           "--count",      "2",
                                           "--size",       "4x4",
                                           "--min-length", "2",
                                           "--kinds",      "SNAIL,SPIDER,BEETLE"};
    std::ostringstream first;
    std::ostringstream second;
    EXPECT_EQ(RunGenerate(args, options, first), 0);
    EXPECT_EQ(RunGenerate(args, options, second), 0);
    EXPECT_EQ(first.str(), second.str());
    const auto lines = Lines(first.str());
    // One seed line, then a summary line and a level line for each of two candidates: 1 + 2 * 2 =
    // 5.
    ASSERT_EQ(lines.size(), 5U) << first.str();
    EXPECT_EQ(lines[0], "seed: 5");
    EXPECT_EQ(lines[1].rfind("candidate 1: length ", 0), 0U);
    EXPECT_EQ(lines[2].rfind("{\"platforms\":", 0), 0U);
    EXPECT_NE(lines[2].find("\"solutionString\":\""), std::string::npos);

    EXPECT_THROW(RunGenerate({"--kinds", "DRAGON"}, options, first), UsageError);
    EXPECT_THROW(RunGenerate({"--size", "4by4"}, options, first), UsageError);
}

// Keeps what had been written at each flush, and can act on it.
class FlushLog : public std::stringbuf {
  public:
    std::vector<std::string> flushed;
    std::function<void(const std::string&)> onFlush;

  protected:
    // Flushing the stream calls this. str() is the whole text so far, not just the new part, and
    // it is stored before the callback acts on it. Returning 0 reports success; -1 would put the
    // stream in a bad state.
    int sync() override {
        flushed.push_back(str());
        if (onFlush) {
            onFlush(str());
        }
        return 0;
    }
};

const std::vector<std::string> GENERATE_ARGS = {"--seed",       "5",
                                                "--count",      "5",
                                                "--size",       "4x4",
                                                "--min-length", "2",
                                                "--kinds",      "SNAIL,SPIDER,BEETLE"};

// Each candidate reaches the output as it is found, and a stop between attempts ends the run
// cleanly, with the seed to repeat it.
TEST(GenerateCommand, FlushesEachCandidateAndStopsCleanlyWithItsSeed) {
    GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    FlushLog log;
    std::ostream out(&log);
    bool stop = false;
    // Turns true at the flush that shows candidate 2 and stays true, as the text only grows.
    // RunGenerate asks for it through the lambda passed below.
    log.onFlush = [&](const std::string& text) {
        stop = text.find("candidate 2:") != std::string::npos;
    };
    // 130 is the shell convention for a run ended by SIGINT: 128 plus signal number 2.
    EXPECT_EQ(RunGenerate(GENERATE_ARGS, options, out, [&] { return stop; }), 130);
    const auto lines = Lines(log.str());
    ASSERT_EQ(lines.size(), 6U) << log.str();
    EXPECT_EQ(lines[0], "seed: 5");
    EXPECT_EQ(lines[5].rfind("interrupted after ", 0), 0U) << lines[5];
    EXPECT_NE(lines[5].find(", with 2 of 5 candidates; seed: 5"), std::string::npos) << lines[5];
    // Flushed after the seed and after each candidate's level text.
    ASSERT_GE(log.flushed.size(), 3U);
    EXPECT_EQ(log.flushed[0], "seed: 5\n");
    EXPECT_EQ(log.flushed[1], lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
}

TEST(GenerateCommand, SigintEndsTheRunCleanly) {
    GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    FlushLog log;
    // raise() delivers the signal to this thread before it returns, while generate runs.
    log.onFlush = [](const std::string& text) {
        // The text keeps this match, so a later flush raises the signal again. One made after the
        // default handler is back would end the test process.
        if (text.find("candidate 1:") != std::string::npos) {
            std::raise(SIGINT);
        }
    };
    // This overload takes no stream and writes to std::cout, so the buffer is swapped under it.
    // The old buffer goes back before the checks, because log is local and std::cout must not
    // outlive it.
    std::streambuf* const previous = std::cout.rdbuf(&log);
    const int code = RunGenerate(GENERATE_ARGS, options);
    std::cout.rdbuf(previous);
    EXPECT_EQ(code, 130);
    EXPECT_NE(log.str().find(", with 1 of 5 candidates; seed: 5\n"), std::string::npos)
        << log.str();
    // With a null new action, sigaction only reports the current handler and changes nothing.
    struct sigaction now {};
    ::sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the handler before the run is back";
}

}  // namespace
}  // namespace App
