// The event log: the shape of its lines, its rotation at 1 MiB, and BURROW_ANALYTICS=off.
#include "services/EventLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/MemoryDataFolder.h"
#include "platform/Services.h"
#include "support/TestServices.h"

namespace {

using Game::Tracking::AnalyticsParameters;
using Game::Tracking::EventLog;

// 2026-01-02T03:04:05.678Z
constexpr std::int64_t MOMENT = 639'029'198'456'780'000LL;

// A missing file and an empty one both give an empty string, so a test that must tell them apart
// asks Exists instead.
std::string Text(const Engine::MemoryDataFolder& folder, const std::string& name) {
    const auto files = folder.Files();
    const auto it = files.find(name);
    return it == files.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}

// Splits at each newline and drops it: "a\nb\n" gives "a" and "b", with no empty entry after the
// last newline. Text after the last newline is a cut line: it fails the test and is left out.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "a line without its newline";
        // EXPECT_NE records the failure and carries on, so the loop has to stop here: with end at
        // npos, end + 1 wraps to 0 and the search would start over without end.
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Sets an environment variable for a scope and restores it.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope. The old value is copied before the change,
    // since setenv may invalidate the pointer getenv returned.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was not set, so it is removed again; one that held
    // empty text gets its empty text back.
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

  private:
    // Only the pointer is kept, so the name must outlive the scope.
    const char* name;
    std::optional<std::string> previous;
};

TEST(EventLog, ALineIsTheNameTheFieldsInTheirOrderAndTheUtcTime) {
    struct Case {
        const char* name;
        // When present it becomes the first field, "level_index". With nullopt none is added,
        // which is why the "level_broken" case passes its own among the parameters.
        std::optional<std::int32_t> levelIndex;
        AnalyticsParameters parameters;
        const char* line;
    };
    const Case cases[] = {
        {EventLog::LEVEL_COMPLETE,
         4,
         {{"skipped", std::int32_t{0}}, {"restarts", std::int32_t{2}}, {"time", std::int64_t{95}}},
         R"({"event":"level_complete","fields":{"level_index":4,"skipped":0,"restarts":2,"time":95},"utc":"2026-01-02T03:04:05.678Z"})"},
        {EventLog::LEVEL_SKIP,
         2009,
         {{"menu", std::string("skip")}},
         R"({"event":"level_skip","fields":{"level_index":2009,"menu":"skip"},"utc":"2026-01-02T03:04:05.678Z"})"},
        {"level_broken",
         std::nullopt,
         {{"level_index", std::int32_t{2003}}, {"moves_left", std::int32_t{1}}},
         R"({"event":"level_broken","fields":{"level_index":2003,"moves_left":1},"utc":"2026-01-02T03:04:05.678Z"})"},
        // A 64-bit time past what 32 bits hold, and text that needs escaping.
        {"x\"y",
         std::nullopt,
         {{"time", std::int64_t{5'000'000'000}}, {"menu", std::string("a\nb")}},
         R"({"event":"x\"y","fields":{"time":5000000000,"menu":"a\nb"},"utc":"2026-01-02T03:04:05.678Z"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventLog::Line(c.name, c.levelIndex, c.parameters, MOMENT), c.line);
    }
}

// The file never passes 1 MiB: the line that would take it past goes to a fresh one, and the
// full one replaces the older one; no line is cut and none is lost but the oldest file's.
TEST(EventLog, RotatesAtOneMebibyteKeepingOneOlderFile) {
    Burrow::Testing::TestServices test;
    test.clock->Set(MOMENT);
    Engine::ScopedServices scoped(test.services);
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    EventLog log(folder);
    const std::string lineText =
        EventLog::Line("coin_hint", std::nullopt, {{"level_index", std::int32_t{1}}}, MOMENT) +
        "\n";
    // Whole lines that fit under the cap. The line is 81 characters plus its newline, so 1048576 /
    // 82 gives 12787 lines, or 1048534 bytes, with 42 bytes to spare: too few for another line.
    const std::uint64_t perFile = EventLog::ROTATE_BYTES / lineText.size();
    for (std::uint64_t i = 0; i < perFile; ++i) {
        log.CustomEvent("coin_hint", {{"level_index", std::int32_t{1}}});
    }
    EXPECT_EQ(Text(*folder, EventLog::FILE_NAME).size(), perFile * lineText.size());
    EXPECT_FALSE(folder->Exists(EventLog::ROTATED_FILE_NAME));

    // The first line that no longer fits. It has the same length as the others but another index,
    // so the test can see which file it went to.
    log.CustomEvent("coin_hint", {{"level_index", std::int32_t{2}}});
    const std::string older = Text(*folder, EventLog::ROTATED_FILE_NAME);
    EXPECT_EQ(older.size(), perFile * lineText.size());
    // Shows that the rotation was not early: the older file had no room for one more line.
    EXPECT_GT(older.size() + lineText.size(), EventLog::ROTATE_BYTES);
    const std::vector<std::string> fresh = LinesOf(Text(*folder, EventLog::FILE_NAME));
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NE(fresh[0].find(R"("level_index":2)"), std::string::npos);

    // Two more files' worth: still two files, each whole lines under the cap, the newest last.
    for (std::uint64_t i = 0; i < 2 * perFile; ++i) {
        log.CustomEvent("coin_hint", {{"level_index", std::int32_t{3}}});
    }
    // The fresh file held one line with index 2. The loop fills it with perFile - 1 lines, fills a
    // second file with perFile more and puts its last line in a third. This line joins that one,
    // after two more rotations.
    log.CustomEvent("coin_hint", {{"level_index", std::int32_t{4}}});
    EXPECT_EQ(folder->Files().size(), 2u);
    for (const char* name : {EventLog::FILE_NAME, EventLog::ROTATED_FILE_NAME}) {
        const std::string text = Text(*folder, name);
        EXPECT_LE(text.size(), EventLog::ROTATE_BYTES) << name;
        for (const std::string& line : LinesOf(text)) {
            EXPECT_TRUE(nlohmann::json::accept(line)) << name << ": " << line;
        }
    }
    const std::vector<std::string> newest = LinesOf(Text(*folder, EventLog::FILE_NAME));
    EXPECT_NE(newest.back().find(R"("level_index":4)"), std::string::npos);
    EXPECT_EQ(log.Log().FailedAppends(), 0u);
}

// The variable is read without regard to case, and only "off" among these values stops the log;
// unset and empty both leave it on. Switched off, the service can still be called like any other.
TEST(EventLog, BurrowAnalyticsOffKeepsNoLogAndMakesNoFile) {
    struct Case {
        const char* value;
        bool logs;
    };
    const Case cases[] = {{nullptr, true}, {"", true},     {"on", true},
                          {"off", false},  {"OFF", false}, {"Off", false}};
    for (const Case& c : cases) {
        // Declared before the service, so the variable stays set while the service is made, used
        // and destroyed.
        ScopedEnv env(EventLog::ENVIRONMENT_VARIABLE, c.value);
        auto folder = std::make_shared<Engine::MemoryDataFolder>();
        const auto service = EventLog::ForPlayer(folder);
        EXPECT_TRUE(folder->Files().empty()) << "nothing is made before the first event";
        service->LevelComplete(1, {{"skipped", std::int32_t{0}}});
        service->LevelSkip(1, {{"menu", std::string("skip")}});
        service->CustomEvent("coin_hint", {{"level_index", std::int32_t{1}}});
        EXPECT_EQ(folder->Exists(EventLog::FILE_NAME), c.logs) << (c.value ? c.value : "unset");
        // Three events share one file; with the log off the folder stays empty, so no file of
        // another name appears either.
        EXPECT_EQ(folder->Files().size(), c.logs ? 1u : 0u);
    }
}

}  // namespace
