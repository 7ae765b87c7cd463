// `burrow stats`: the summary of a small event log with damaged lines, as text and as JSON.
#include "tools/StatsCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestServices.h"

namespace {

namespace fs = std::filesystem;

// A player's data folder of their own, in a temporary folder.
class StatsCommandTest : public ::testing::Test {
  protected:
    Burrow::Testing::TempDirectory temp{"burrow-stats-command"};
    // Built from temp, so temp must stay declared before it. The folder is not created here; the
    // test without a log depends on its absence.
    fs::path folder = temp.Path() / "data" / "burrow";

    // XDG_DATA_HOME points the command at the temporary folder instead of the user's own data. A
    // BURROW_ANALYTICS value left in the environment could change the printed text, so it is
    // cleared as well.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", (temp.Path() / "data").c_str(), 1);
        ::unsetenv("BURROW_ANALYTICS");
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("BURROW_ANALYTICS");
    }
    // fs::copy_file throws when the target exists, so a test can call this only once.
    void CopyFixture() {
        fs::create_directories(folder);
        for (const char* name : {"events.jsonl", "events.1.jsonl"}) {
            fs::copy_file(fs::path(BURROW_TEST_DATA) / "stats" / name, folder / name);
        }
    }
    std::string Run(const std::vector<std::string>& args) {
        std::ostringstream out;
        EXPECT_EQ(App::RunStats(args, App::GlobalOptions{}, out), 0);
        return out.str();
    }
};

// The fixture: four first completions in play over two packs (one without a time), a skip
// from the offer and a level opened with coins, two hints of each kind but one damaged, a
// bought move, a rating answer, an event of a later version, a line cut short and an empty
// line.
TEST_F(StatsCommandTest, SummarisesBothFilesAndSkipsTheDamagedLines) {
    CopyFixture();
    // The coins add up as 25 + 10 + 50 + 40 = 125. The completion without a time is in pack 2: it
    // counts among the 4 completed levels, but the time line for that pack covers 1 level only.
    EXPECT_EQ(Run({}),
              "Your play, from the event log in " + folder.string() +
                  ":\n"
                  "  levels completed: 4, and 2 skipped (1 from the skip offer, 1 opened with "
                  "coins)\n"
                  "  restarts:         4 before first completions\n"
                  "  hints:            1 with coins, 2 free\n"
                  "  extra moves:      1 bought\n"
                  "  coins spent:      125 (25 on hints, 10 on extra moves, 50 on skips, 40 on "
                  "opening levels)\n"
                  "  time played, from each level's first start to its first completion:\n"
                  "    pack 1: 5:47 over 2 levels\n"
                  "    pack 2: 1:01:40 over 1 level\n"
                  "  read 15 events from events.1.jsonl and events.jsonl; skipped 2 damaged "
                  "lines\n");

    // The same figures as the text, with times in seconds: 5:47 is 5 * 60 + 47 = 347 and 1:01:40
    // is 3600 + 60 + 40 = 3700. A braced list whose entries are all pairs that begin with a string
    // becomes a JSON object; the values of files and packs do not fit that and become arrays.
    const nlohmann::json expected = {
        {"folder", folder.string()},
        {"files", {"events.1.jsonl", "events.jsonl"}},
        {"events", 15},
        {"damagedLines", 2},
        {"levelsCompleted", 4},
        {"levelsSkipped", {{"total", 2}, {"skipOffer", 1}, {"openedWithCoins", 1}}},
        {"restarts", 4},
        {"hints", {{"coin", 1}, {"free", 2}}},
        {"extraMoves", 1},
        {"coinsSpent",
         {{"total", 125}, {"hints", 25}, {"extraMoves", 10}, {"skips", 50}, {"openedLevels", 40}}},
        {"packs",
         {{{"pack", 1},
           {"levelsCompleted", 2},
           {"levelsSkipped", 1},
           {"levelsTimed", 2},
           {"secondsPlayed", 347}},
          {{"pack", 2},
           {"levelsCompleted", 2},
           {"levelsSkipped", 1},
           {"levelsTimed", 1},
           {"secondsPlayed", 3700}}}}};
    // Parsed before comparing, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(Run({"--json"})), expected);
}

// Lines that are JSON but not the game's events are damaged too; a negative time is a clock
// set back, counted as none.
TEST_F(StatsCommandTest, CountsAsDamagedEveryLineThatIsNotAWholeEvent) {
    // Among the faults are an absent utc, a level_index that is absent or 0, a skipped value of 2,
    // restarts that are absent or -1, a time given as text and an event that is not a string. The
    // total checked below is one damaged line per entry.
    const std::vector<std::string> damaged = {
        "not json",
        "[1,2]",
        R"({"event":"coin_hint","fields":{"level_index":1}})",
        R"({"event":"coin_hint","fields":{},"utc":"x"})",
        R"({"event":"coin_hint","fields":{"level_index":0},"utc":"x"})",
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":2},"utc":"x"})",
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":0},"utc":"x"})",
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":-1},"utc":"x"})",
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":0,"time":"9"},"utc":"x"})",
        R"({"event":"level_skip","fields":{"level_index":1,"menu":"elsewhere"},"utc":"x"})",
        R"({"event":"level_broken","fields":{"level_index":1,"moves_left":0},"utc":"x"})",
        R"({"event":1,"fields":{"level_index":1},"utc":"x"})",
    };
    std::string text;
    for (const std::string& line : damaged) {
        text += line + "\n";
    }
    // A whole event apart from its negative time, which must count as 0 seconds and not as -30. It
    // has no line end, so it also shows that the last line is read without one.
    text +=
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":0,"time":-30},"utc":"x"})";
    App::EventSummary summary;
    summary.Add("events.jsonl", text, {});
    EXPECT_EQ(summary.damagedLines, static_cast<int>(damaged.size()));
    EXPECT_EQ(summary.events, 1);
    EXPECT_EQ(summary.levelsCompleted, 1);
    EXPECT_EQ(summary.packs[1].seconds, 0);
}

TEST_F(StatsCommandTest, WithoutALogSaysSoAndWhetherItIsTurnedOff) {
    // Nothing has created the folder at this point. That is a normal result with exit code 0, not
    // an error.
    EXPECT_EQ(Run({}), "No events logged yet in " + folder.string() + ".\n");
    ::setenv("BURROW_ANALYTICS", "off", 1);
    EXPECT_EQ(Run({}), "No events logged yet in " + folder.string() +
                           ".\nBURROW_ANALYTICS is off: the game keeps no event log.\n");
    // BURROW_ANALYTICS is still off here. The JSON keeps its keys even so, with an empty array and
    // a zero that a reader can rely on.
    const auto json = nlohmann::json::parse(Run({"--json"}));
    EXPECT_EQ(json["files"], nlohmann::json::array());
    EXPECT_EQ(json["events"], 0);
}

TEST_F(StatsCommandTest, ALogFileItCannotReadIsAnErrorNamingIt) {
    // Creates a folder under the log's own name, so the path exists but is not a regular file.
    fs::create_directories(folder / "events.jsonl");
    std::ostringstream out;
    try {
        App::RunStats({}, App::GlobalOptions{}, out);
        ADD_FAILURE() << "a folder read as a log";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  (folder / "events.jsonl").string() + ": not a regular file");
    }
    // Clears the first obstacle so that the second half meets the oversized log alone. The parent
    // folder stays, and the stream below needs it.
    fs::remove(folder / "events.jsonl");
    {
        std::ofstream big(folder / "events.1.jsonl");
        // 2 << 20 is 2,097,152 bytes, and one more makes 2,097,153. The inner block closes the
        // stream, so the full size is on disk before the command looks.
        big << std::string((std::size_t{2} << 20) + 1, '\n');
    }
    try {
        App::RunStats({}, App::GlobalOptions{}, out);
        ADD_FAILURE() << "an oversized log read";
    } catch (const std::runtime_error& error) {
        // rfind with position 0 can match only at the start, so this is a prefix check and leaves
        // the figures after it open.
        EXPECT_EQ(std::string(error.what())
                      .rfind((folder / "events.1.jsonl").string() + ": too large: ", 0),
                  0u)
            << error.what();
    }
    EXPECT_THROW(App::RunStats({"--text"}, App::GlobalOptions{}, out), App::UsageError);
}

}  // namespace
