// The event log of played levels, read back line by line, and a game that plays on when the
// disk is full.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/PlayerMoves.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"
#include "support/TestServices.h"
#include "tools/HeadlessGame.h"

namespace {

using Game::Tracking::EventLog;
using Game::Tracking::GameAnalytics;
using Tolvik::Levels::Core::LevelId;
using Lines = std::vector<std::string>;

// 2026-01-02T03:04:05Z
constexpr std::int64_t MOMENT = 639'029'198'450'000'000LL;

Lines LinesOf(const std::vector<std::uint8_t>& bytes) {
    Lines lines;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A snail two cells from its goal: two moves, and a restart after the first.
const char* const TWO_STEPS = R"({"platforms":[{"x":1,"z":1,"goal":false},
    {"x":2,"z":1,"goal":false},{"x":3,"z":1,"goal":true}],"walls":[],
    "characters":[{"x":1,"z":1,"type":0}],"eggs":[],
    "metadata":{"solutionString":"1,1,E 2,1,E","pointerCount":0}})";

// The shipped game on test services (a fake clock, an in-memory data folder) with the event
// log of the desktop game on that folder; level 1-1 is given.
struct LoggedGame {
    explicit LoggedGame(std::shared_ptr<Engine::DataFolder> folder = nullptr,
                        const std::string& firstLevel = TWO_STEPS) {
        test.clock->Set(MOMENT);
        test.services.resources =
            std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
        if (folder) {
            test.services.dataFolder = std::move(folder);
        }
        game = std::make_unique<App::HeadlessGame>(test.services);
        game->AddLevelText({1, 1}, firstLevel);
        App::GameSceneSetup setup = App::DefaultGameSceneSetup(*game->Resources());
        setup.playLevelIntro = false;
        setup.analytics = std::make_shared<EventLog>(test.services.dataFolder);
        game->Start(setup, LevelId(1, 1));
    }
    void Play(const std::string& moves) {
        for (const App::ReplaySwipe& swipe : App::ParseReplayMoves(moves)) {
            const App::MoveRecord record = game->Play(swipe);
            if (!record.accepted) {
                throw std::logic_error(swipe.Text() + " refused: " + record.reason);
            }
        }
    }
    Lines Log() const {
        const auto& folder = *test.services.dataFolder;
        return folder.Exists(EventLog::FILE_NAME) ? LinesOf(folder.ReadAll(EventLog::FILE_NAME))
                                                  : Lines{};
    }
    GameAnalytics& Analytics() const { return *game->parts.analytics; }
    LevelId Current() const { return game->parts.currentLevel->id; }

    Burrow::Testing::TestServices test;
    std::unique_ptr<App::HeadlessGame> game;
};

// Two restarts and a completion, the next level straight through, then what the menus raise on
// the level after: each line as the player's log holds it.
TEST(AnalyticsLog, ThePlayedLevelsLinesHoldTheEventsFieldsInTheirOrder) {
    LoggedGame logged;
    logged.test.clock->AdvanceSeconds(20.0);
    logged.Play("1,1,E R");
    logged.test.clock->AdvanceSeconds(40.0);
    logged.Play("1,1,E R");
    logged.test.clock->AdvanceSeconds(35.9);
    logged.Play("1,1,E 2,1,E");
    EXPECT_EQ(logged.game->Phase(), "LEVEL_COMPLETED");
    EXPECT_EQ(
        logged.Log(),
        Lines(
            {R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":2,"time":95},"utc":"2026-01-02T03:05:40.900Z"})"}));

    logged.game->parts.levelStarter->ChangeToNextLevel();
    logged.game->Frame();
    ASSERT_EQ(logged.Current(), LevelId(1, 2));
    logged.test.clock->AdvanceSeconds(12.0);
    logged.Play("1,1,E 1,2,E");
    EXPECT_EQ(logged.game->Phase(), "LEVEL_COMPLETED");

    logged.game->parts.levelStarter->ChangeToNextLevel();
    logged.game->Frame();
    const LevelId third = logged.Current();
    ASSERT_EQ(third, LevelId(1, 3));
    GameAnalytics& analytics = logged.Analytics();
    logged.test.clock->AdvanceSeconds(1.0);
    analytics.CoinHint(third);
    analytics.VideoHint(third);
    analytics.CoinMove(third);
    analytics.LevelSkipped(third, GameAnalytics::MENU_SKIP);
    analytics.LevelSkipped({1, 4}, GameAnalytics::MENU_MAIN);
    analytics.RateYes(third);
    analytics.RateNo(third);

    const Lines log = logged.Log();
    const Lines expected = {
        R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":2,"time":95},"utc":"2026-01-02T03:05:40.900Z"})",
        R"({"event":"level_complete","fields":{"level_index":2,"skipped":0,"restarts":0,"time":12},"utc":"2026-01-02T03:05:52.900Z"})",
        R"({"event":"coin_hint","fields":{"level_index":3},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"video_hint","fields":{"level_index":3},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"coin_move","fields":{"level_index":3},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"level_skip","fields":{"level_index":3,"menu":"skip"},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"level_complete","fields":{"level_index":3,"skipped":1},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"level_skip","fields":{"level_index":4,"menu":"main"},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"level_complete","fields":{"level_index":4,"skipped":1},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"rate_yes","fields":{"level_index":3},"utc":"2026-01-02T03:05:53.900Z"})",
        R"({"event":"rate_no","fields":{"level_index":3},"utc":"2026-01-02T03:05:53.900Z"})",
    };
    EXPECT_EQ(log, expected);
}

// A level solved in fewer moves than its stored solution: completed, then broken.
TEST(AnalyticsLog, ALevelSolvedWithMovesToSpareLogsTheBrokenLevelAfterTheCompletion) {
    // Stored with two moves, solved in one.
    LoggedGame logged(nullptr, R"({"platforms":[{"x":1,"z":1,"goal":false},
        {"x":2,"z":1,"goal":true}],"walls":[],"characters":[{"x":1,"z":1,"type":0}],"eggs":[],
        "metadata":{"solutionString":"1,1,N 1,1,E","pointerCount":0}})");
    logged.Play("1,1,E");
    EXPECT_EQ(
        logged.Log(),
        Lines(
            {R"({"event":"level_complete","fields":{"level_index":1,"skipped":0,"restarts":0,"time":0},"utc":"2026-01-02T03:04:05.000Z"})",
             R"({"event":"level_broken","fields":{"level_index":1,"moves_left":1},"utc":"2026-01-02T03:04:05.000Z"})"}));
}

// Every write fails, as on a full disk. Reads work: the game starts on a fresh record.
class FullDiskFolder : public Engine::MemoryDataFolder {
  public:
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>&) override {
        throw std::runtime_error("Cannot write data file: " + name + ": No space left on device");
    }
    void Copy(const std::string&, const std::string& to) override {
        throw std::runtime_error("Cannot write data file: " + to + ": No space left on device");
    }
    void Rename(const std::string& from, const std::string&) override {
        throw std::runtime_error("Cannot rename data file: " + from + ": No space left on device");
    }
    std::unique_ptr<Engine::AppendFile> OpenAppend(const std::string& name) override {
        struct Full : Engine::AppendFile {
            std::string name;
            void Append(std::string_view) override {
                throw std::runtime_error("Cannot append to data file: " + name +
                                         ": No space left on device");
            }
            std::uint64_t Size() const override { return 0; }
        };
        auto file = std::make_unique<Full>();
        file->name = name;
        return file;
    }
};

// The events are lost, and the player hears of it once; the levels play on, and the progress
// files say what they say of a full disk on their own line.
TEST(AnalyticsLog, TheEventLogSurvivesAFullDisk) {
    testing::internal::CaptureStderr();
    std::string err;
    {
        LoggedGame logged(std::make_shared<FullDiskFolder>());
        logged.Play("1,1,E R 1,1,E 2,1,E");
        EXPECT_EQ(logged.game->Phase(), "LEVEL_COMPLETED");
        logged.game->parts.levelStarter->ChangeToNextLevel();
        logged.game->Frame();
        EXPECT_EQ(logged.Current(), LevelId(1, 2));
        logged.Play("1,1,E 1,2,E");
        EXPECT_EQ(logged.game->Phase(), "LEVEL_COMPLETED");
        logged.Analytics().CoinHint(logged.Current());
        EXPECT_TRUE(logged.game->parts.progress->IsLevelCompleted({1, 2}));
        logged.game->FlushSaves();
        err = testing::internal::GetCapturedStderr();
    }
    const Lines lines = LinesOf({err.begin(), err.end()});
    Lines events;
    int progressLines = 0;
    for (const std::string& line : lines) {
        if (line.rfind("burrow: events not logged: ", 0) == 0) {
            events.push_back(line);
        } else {
            EXPECT_EQ(line.rfind("burrow: progress not saved: ", 0), 0u) << line;
            ++progressLines;
        }
    }
    EXPECT_EQ(progressLines, 1) << err;
    EXPECT_EQ(events, Lines({"burrow: events not logged: Cannot append to data file: "
                             "events.jsonl: No space left on device"}));
}

}  // namespace
