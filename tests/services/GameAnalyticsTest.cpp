// Every analytics event with its fields in their order, at the moments the game raises them,
// through a recording service.
#include "services/GameAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "support/RecordingAnalytics.h"
#include "support/TestServices.h"

namespace {

using Game::Levels::CurrentLevel;
using Game::Persistence::Progress;
using Game::Tracking::GameAnalytics;
using Tolvik::Levels::Core::LevelId;
using Lines = std::vector<std::string>;

// Progress, the current level and the analytics, wired as the scene assembly wires them.
class GameAnalyticsTest : public ::testing::Test {
  protected:
    Burrow::Testing::TestServices test;
    Engine::ScopedServices scoped{test.services};
    std::shared_ptr<TestSupport::RecordingAnalytics> recorder =
        std::make_shared<TestSupport::RecordingAnalytics>();
    Engine::Scene scene;
    Progress* progress = nullptr;
    CurrentLevel* current = nullptr;
    GameAnalytics* analytics = nullptr;

    void SetUp() override {
        scene.RegisterScene("Analytics", [this](Engine::Scene& s) {
            Game::Persistence::ProgressConfiguration configuration;
            configuration.levelPacks = {{1, 20, 0}, {2, 10, 0}};
            Engine::GameObject& object = *s.CreateObject("Progress");
            progress = object.AddComponent<Progress>(configuration);
            current = object.AddComponent<CurrentLevel>();
            current->progress = progress;
            analytics = object.AddComponent<GameAnalytics>();
            analytics->progress = progress;
            analytics->service = recorder;
        });
        scene.LoadScene("Analytics");
    }

    const Lines& Events() const { return recorder->events; }
    // A level started as new, as the level starter starts it.
    void StartNew(const LevelId& id) {
        current->ChangeTo(id);
        analytics->LevelStarted(*current);
    }
    void Restart() {
        current->Restarted();
        analytics->LevelStarted(*current);
    }
    // The completion in play, in the driver's order: analytics, then progress.
    void Complete(int movesLeft) {
        analytics->LevelCompleted(*current);
        analytics->ReportBrokenLevel(current->id, movesLeft);
        progress->LevelCompleted(current->id, true, true);
    }
};

TEST_F(GameAnalyticsTest, AFirstCompletionCarriesItsRestartsAndTheTimeSinceTheFirstStart) {
    progress->LevelCompleted({1, 3}, false, false);
    StartNew({1, 4});
    test.clock->AdvanceSeconds(40.0);
    Restart();
    test.clock->AdvanceSeconds(40.0);
    Restart();
    test.clock->AdvanceSeconds(15.7);
    Complete(0);
    EXPECT_EQ(Events(), Lines({"level_complete 4 skipped=0 restarts=2 time=95"}));

    // Again later: only the spare moves are news.
    StartNew({1, 4});
    Complete(0);
    StartNew({1, 4});
    Complete(2);
    EXPECT_EQ(Events(), Lines({"level_complete 4 skipped=0 restarts=2 time=95",
                               "level_broken level_index=4 moves_left=2"}));
}

TEST_F(GameAnalyticsTest, ACompletionWithMovesToSpareIsABrokenLevelUnlessAMoveWasBought) {
    StartNew({2, 3});
    Complete(1);
    EXPECT_EQ(Events(), Lines({"level_complete 2003 skipped=0 restarts=0 time=0",
                               "level_broken level_index=2003 moves_left=1"}));
    recorder->events.clear();

    StartNew({2, 4});
    analytics->CoinMove(current->id);
    Complete(1);
    EXPECT_EQ(Events(), Lines({"coin_move level_index=2004",
                               "level_complete 2004 skipped=0 restarts=0 time=0"}));
    recorder->events.clear();

    // A restart clears the bought move.
    analytics->CoinMove(current->id);
    Restart();
    analytics->ReportBrokenLevel(current->id, 1);
    EXPECT_EQ(Events(),
              Lines({"coin_move level_index=2004", "level_broken level_index=2004 moves_left=1"}));
}

// Timing follows the last fresh start of a level not completed yet: a restart keeps it, a
// start of another such level moves it, a completed level's start leaves it.
TEST_F(GameAnalyticsTest, TheTimeCountsFromTheLastFreshStartOfTheTrackedLevel) {
    progress->LevelCompleted({1, 1}, false, false);
    StartNew({1, 2});
    test.clock->AdvanceSeconds(10.0);
    StartNew({1, 1});  // completed: the tracking stays on 1-2
    test.clock->AdvanceSeconds(10.0);
    current->ChangeTo({1, 2});
    Restart();
    test.clock->AdvanceSeconds(10.9);
    Complete(0);
    EXPECT_EQ(Events().back(), "level_complete 2 skipped=0 restarts=1 time=30");

    StartNew({1, 3});
    test.clock->AdvanceSeconds(5.0);
    StartNew({1, 4});  // the tracking moves to 1-4
    current->ChangeTo({1, 3});
    Restart();
    Complete(0);
    EXPECT_EQ(Events().back(), "level_complete 3 skipped=0 restarts=1");

    StartNew({1, 4});  // back on 1-4: counted anew
    test.clock->AdvanceSeconds(7.0);
    Complete(0);
    EXPECT_EQ(Events().back(), "level_complete 4 skipped=0 restarts=0 time=7");
}

TEST_F(GameAnalyticsTest, ASkipIsALevelSkipThenALevelCompleteMarkedSkipped) {
    analytics->LevelSkipped({1, 9}, GameAnalytics::MENU_SKIP);
    // Opening 1-6 with coins in the level selection records 1-5.
    analytics->LevelSkipped({1, 5}, GameAnalytics::MENU_MAIN);
    analytics->LevelSkipped({2, 7}, GameAnalytics::MENU_SKIP);
    EXPECT_EQ(Events(), Lines({"level_skip 9 menu=skip", "level_complete 9 skipped=1",
                               "level_skip 5 menu=main", "level_complete 5 skipped=1",
                               "level_skip 2007 menu=skip", "level_complete 2007 skipped=1"}));
}

TEST_F(GameAnalyticsTest, HintsMovesAndRatingAnswersCarryTheLevelIndex) {
    const LevelId level(2, 12);
    analytics->CoinHint(level);
    analytics->VideoHint(level);
    analytics->CoinMove(level);
    analytics->RateYes({1, 7});
    analytics->RateNo({1, 7});
    EXPECT_EQ(Events(), Lines({"coin_hint level_index=2012", "video_hint level_index=2012",
                               "coin_move level_index=2012", "rate_yes level_index=7",
                               "rate_no level_index=7"}));
}

// Reporting off sends nothing at all, but a bought move still spares the level from being
// reported as broken once reporting is back.
TEST_F(GameAnalyticsTest, ReportingOffSendsNothingButStillMarksABoughtMove) {
    analytics->isEnabled = false;
    StartNew({1, 2});
    analytics->CoinMove(current->id);
    analytics->CoinHint(current->id);
    analytics->VideoHint(current->id);
    analytics->LevelSkipped(current->id, GameAnalytics::MENU_SKIP);
    analytics->RateYes(current->id);
    analytics->RateNo(current->id);
    analytics->LevelCompleted(*current);
    analytics->ReportBrokenLevel(current->id, 3);
    EXPECT_TRUE(Events().empty());
    analytics->isEnabled = true;
    analytics->ReportBrokenLevel(current->id, 3);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
