// The save notices in the whole scene: saves that could not be read at start, and a save
// that failed, each shown once for a while.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "board/LevelWriter.h"
#include "platform/GameObject.h"
#include "platform/MemoryDataFolder.h"
#include "progress/Progress.h"
#include "support/BoardFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestServices.h"
#include "tools/HeadlessGame.h"
#include "ui/ProgressNotices.h"

namespace {

// A data folder whose writes can be made to fail, as a full disk does.
class FailingFolder : public Engine::MemoryDataFolder {
  public:
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
        if (failing) {
            throw std::runtime_error("No space left on device");
        }
        MemoryDataFolder::WriteAll(name, bytes);
    }
    bool failing = false;
};

// Plays one small level headless with the progress kept in a FailingFolder. The game is declared
// after the services and the folder, so it is destroyed before them.
class Notices {
  public:
    explicit Notices(bool damagedSaves) {
        if (damagedSaves) {
            // The damage has to be on disk before Start. Both the main file and the backup are
            // filled with junk, so that neither copy can stand in for the other.
            const std::vector<std::uint8_t> junk(64, 0x5a);
            folder->WriteAll(Game::Persistence::Progress::MAIN_FILE_NAME, junk);
            folder->WriteAll(Game::Persistence::Progress::BACKUP_FILE_NAME, junk);
        }
        services.services.dataFolder = folder;
        game = std::make_unique<App::HeadlessGame>(services.services);
        game->AddLevelText(
            {1, 1}, Game::Levels::LevelWriter::Write(TestSupport::BlueprintFromPicture("s . G")));
        App::GameSceneSetup setup;
        setup.sharedAssets = TestSupport::TestSharedAssets();
        setup.theme = TestSupport::TestTheme();
        setup.analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        Game::Assets::LevelPack pack;
        pack.levelCount = 1;
        setup.progressConfiguration.levelPacks = {pack};
        game->Start(setup, {1, 1});
        notices = game->scene.FindObjectOfType<Game::UI::Common::ProgressNotices>();
    }
    bool Unreadable() const { return notices->unreadableSavesNotice->ActiveSelf(); }
    bool SaveFailed() const { return notices->saveFailedNotice->ActiveSelf(); }
    void Seconds(float seconds) {
        // Runs whole frames until their sum reaches the time asked for, so the last frame may
        // overshoot it and zero seconds runs none.
        for (float t = 0.0f; t < seconds; t += App::HeadlessGame::FRAME_SECONDS) {
            game->Frame();
        }
    }

    Burrow::Testing::TestServices services;
    std::shared_ptr<FailingFolder> folder = std::make_shared<FailingFolder>();
    std::unique_ptr<App::HeadlessGame> game;
    Game::UI::Common::ProgressNotices* notices = nullptr;
};

TEST(SaveNotices, UnreadableSavesAreToldOnceAtStartForAWhile) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged saves" : "a fresh install");
        Notices game(damaged);
        game.Seconds(0.1f);
        EXPECT_EQ(game.Unreadable(), damaged);
        EXPECT_FALSE(game.SaveFailed());
        // The 0.1 seconds above have already passed, so this wait ends beyond the notice's time
        // and not right on it.
        game.Seconds(game.notices->shownSeconds);
        EXPECT_FALSE(game.Unreadable()) << "gone after its time";
    }
}

TEST(SaveNotices, AFailedSaveIsToldOnceAndNotAgain) {
    Notices game(false);
    game.Seconds(0.1f);
    // Set after the start, so that the failure comes from the save forced below. The added coin
    // changes the record, and Flush makes the write happen before the frames that look for the
    // notice.
    game.folder->failing = true;
    game.game->parts.progress->AddCoins(1);
    game.game->parts.progress->GetIo().Flush();
    game.Seconds(0.1f);
    EXPECT_TRUE(game.SaveFailed());
    game.Seconds(game.notices->shownSeconds);
    // An assertion, because the last check proves nothing if the first notice is still on screen.
    ASSERT_FALSE(game.SaveFailed());
    // The folder still fails, so this is a second failed save in the same run.
    game.game->parts.progress->AddCoins(1);
    game.game->parts.progress->GetIo().Flush();
    game.Seconds(0.5f);
    EXPECT_FALSE(game.SaveFailed()) << "told once a run";
}

}  // namespace
