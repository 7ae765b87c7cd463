/*
 * Checks the rules the game plays by: which levels and packs are open, what a completion pays,
 * where play goes on, and when the record is saved. Start may store a record first and then adds
 * the component to a scene, which makes it read the files. Calls on the component change its
 * record in memory and request saves; Stored flushes the writer before decoding the main file. The
 * services that supply the test folder have to be in force before the component is created.
 */
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/TestDataFolder.h"

namespace {

using Burrow::Testing::TestDataFolder;
using Game::Persistence::LevelId;
using Game::Persistence::Progress;
using Game::Persistence::ProgressConfiguration;
using Game::Persistence::ProgressFile;
using Game::Persistence::RegeneratingItemStatus;
using Tolvik::Progress::ProgressKey;
using Tolvik::Progress::ReadSource;

const ProgressKey::Bytes KEY = ProgressKey::Parse("8899aabbccddeeff0011223344556677");

// Each pack is given as its number, its count of levels and the completed levels needed to open
// it. Pack 2 has 10 levels and opens at 10 completions, while packs 1 and 3 are open from the
// start. An ordinary level pays 10 coins and the last one of a pack 50.
ProgressConfiguration Packs() {
    ProgressConfiguration configuration;
    configuration.levelPacks = {{1, 20, 0}, {2, 10, 10}, {3, 5, 0}};
    configuration.earningsPerLevel->value = 10;
    configuration.earningsLastLevel->value = 50;
    configuration.videoHints->capacity = 3;
    return configuration;
}

// Starts from the services in force and replaces only the data folder, so the component finds the
// others as usual.
Engine::Services WithFolder(std::shared_ptr<Engine::DataFolder> folder) {
    Engine::Services services = Engine::Services::Current();
    services.dataFolder = std::move(folder);
    return services;
}

// The order of the members matters: the folder must exist before the services are built from it,
// and the scene comes after the services so that it is destroyed while they are still in force.
class ProgressTest : public ::testing::Test {
  protected:
    std::shared_ptr<TestDataFolder> folder = std::make_shared<TestDataFolder>();
    Engine::ScopedServices services{WithFolder(folder)};
    Engine::Scene scene;
    Progress* progress = nullptr;

    // Starts the component as the game scene does, over the given stored record.
    Progress& Start(const std::optional<ProgressFile>& stored = std::nullopt) {
        if (stored) {
            folder->Put("p-1.dat", Progress::Io::Encode(*stored, KEY));
        }
        // A further call adds another component over the same folder, and from then on the helpers
        // below work with the newest one.
        progress = scene.CreateObject("Progress")->AddComponent<Progress>(Packs(), KEY);
        return *progress;
    }
    static ProgressFile WithCompleted(std::vector<LevelId> completed, int coins = 0) {
        return {LevelId(1, 1), std::move(completed), coins, RegeneratingItemStatus(3, 0), false,
                false};
    }
    // The record as the files hold it once the writer is done.
    ProgressFile Stored() {
        // Saves are written in the background, so without the flush this could read an older file
        // or none.
        progress->GetIo().Flush();
        return Progress::Io::Decode(folder->ReadAll("p-1.dat"), KEY);
    }
    // Counts the saves asked for, not the writes made, because several saves may be merged into
    // one write.
    std::uint64_t Saves() { return progress->GetIo().RequestedSaves(); }
};

TEST_F(ProgressTest, FreshInstall) {
    Progress& p = Start();
    EXPECT_EQ(p.LoadedFrom(), ReadSource::NONE);
    EXPECT_EQ(p.File(), p.DefaultFile());
    EXPECT_EQ(p.File().videoHints.Remaining(), 3);
    EXPECT_EQ(p.CountCompletedLevels(), 0);
    EXPECT_TRUE(p.IsLevelUnlocked(LevelId(1, 1)));
    EXPECT_FALSE(p.IsLevelUnlocked(LevelId(1, 2)));
    EXPECT_FALSE(p.IsLevelUnlocked(LevelId(2, 1)));  // needs 10 stars
    EXPECT_TRUE(p.IsLevelUnlocked(LevelId(3, 1)));   // open from the start
    EXPECT_FALSE(p.IsNewPack(p.GetLevelPack(1)));
    EXPECT_FALSE(p.IsNewPack(p.GetLevelPack(2)));
    EXPECT_TRUE(p.IsNewPack(p.GetLevelPack(3)));
    EXPECT_FALSE(p.WasLevelPackJustUnlocked());
    // Starting without files does not save the default record; the first file appears only after a
    // change.
    EXPECT_EQ(Saves(), 0u);
    EXPECT_FALSE(folder->Exists("p-1.dat"));

    // The free-hint item works on the record itself.
    p.VideoHints()->TopUp();
    // Replaces the item inside the record after VideoHints was already used. The next line sees
    // the new value only if that accessor refers to the record and not to a copy.
    p.File().videoHints = RegeneratingItemStatus(1, 0);
    EXPECT_EQ(p.VideoHints()->Remaining(), 1);
}

TEST_F(ProgressTest, ReadsTheBackupWhenTheMainFileIsDamaged) {
    const ProgressFile saved = WithCompleted({LevelId(1, 4)}, 70);
    folder->Put("p-1.dat", std::vector<std::uint8_t>(10, 1));
    folder->Put("b-1.dat", Progress::Io::Encode(saved, KEY));
    Progress& p = Start();
    EXPECT_EQ(p.LoadedFrom(), ReadSource::BACKUP);
    EXPECT_EQ(p.File(), saved);
    p.AddCoins(5);  // the next save mends the main file, then the backup
    // 70 coins from the backup plus 5 gives 75, so the save builds on the record that was
    // recovered.
    EXPECT_EQ(Stored().coins, 75);
    EXPECT_EQ(folder->ReadAll("p-1.dat"), folder->ReadAll("b-1.dat"));
}

// A record from another version or an edited file: the game must still start.
TEST_F(ProgressTest, ResumesAtTheFirstLevelWhenTheStoredOneIsNotALevelOfTheGame) {
    // The cases are an unknown pack, a level below 1, one past the 20 levels of pack 1, a negative
    // level and the extreme int values. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int literal.
    for (const LevelId& stored : {LevelId(4, 1), LevelId(1, 0), LevelId(1, 21), LevelId(2, -3),
                                  LevelId(-2147483647 - 1, 2147483647)}) {
        ProgressFile saved = WithCompleted({LevelId(1, 7), LevelId(3, 2)}, 25);
        saved.currentLevel = stored;
        Progress& p = Start(saved);
        EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 1)) << stored.DebugOutput();
        // Only the current level is replaced; completed levels and coins are kept as stored.
        EXPECT_EQ(p.File().completedLevels, saved.completedLevels);
        EXPECT_EQ(p.GetCoins(), 25);
    }
    ProgressFile saved = WithCompleted({});
    saved.currentLevel = LevelId(3, 5);  // the last level of pack 3 is kept
    EXPECT_EQ(Start(saved).GetCurrentLevel(), LevelId(3, 5));
}

TEST_F(ProgressTest, CompletedLevelsOfADamagedRecordSumWithoutOverflow) {
    // Each entry is the largest int, so adding them as plain ints would overflow. The total stops
    // at 2147483647 instead and still meets the threshold of pack 2.
    Progress& p = Start(WithCompleted({LevelId(1, 2147483647), LevelId(2, 2147483647)}));
    EXPECT_EQ(p.CountCompletedLevels(), 2147483647);
    EXPECT_TRUE(p.IsLevelPackUnlocked(p.GetLevelPack(2)));
}

TEST_F(ProgressTest, FirstCompletionReplacesThePacksEntryInPlaceAndPays) {
    Progress& p = Start(WithCompleted({LevelId(3, 1), LevelId(1, 2)}, 5));
    p.LevelCompleted(LevelId(1, 3));
    // The list has one entry per pack, holding the highest completed level. Completing 1-3 turns
    // 1-2 into 1-3 at the same position, and the 5 coins become 15.
    EXPECT_EQ(p.File().completedLevels, (std::vector{LevelId(3, 1), LevelId(1, 3)}));
    EXPECT_EQ(p.GetCoins(), 15);
    EXPECT_TRUE(p.WasFirstCompletion());
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 4));
    EXPECT_EQ(Stored(), p.File());

    p.LevelCompleted(LevelId(2, 1));  // a pack's first completion goes to the end
    EXPECT_EQ(p.File().completedLevels.back(), LevelId(2, 1));
}

TEST_F(ProgressTest, RepeatedCompletionPaysNothingButMovesOnAndSaves) {
    Progress& p = Start(WithCompleted({LevelId(1, 5)}, 40));
    // Level 1-2 lies below the stored 1-5, so the entry and the coins stay. The current level
    // still becomes 1-3, the one after the level just played, and that change alone is saved.
    p.LevelCompleted(LevelId(1, 2));
    EXPECT_EQ(p.File().completedLevels, std::vector{LevelId(1, 5)});
    EXPECT_EQ(p.GetCoins(), 40);
    EXPECT_FALSE(p.WasFirstCompletion());
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 3));
    EXPECT_EQ(Stored().currentLevel, LevelId(1, 3));
}

TEST_F(ProgressTest, LastLevelOfAPackPaysMoreAndKeepsTheCurrentLevel) {
    Progress& p = Start(WithCompleted({LevelId(3, 4)}));
    p.UpdateCurrentLevel(LevelId(3, 5));
    p.LevelCompleted(LevelId(3, 5));
    // The 50 coins replace the usual 10 and are not added to them. With no level after 3-5, play
    // stays there instead of moving to another pack.
    EXPECT_EQ(p.GetCoins(), 50);
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(3, 5));
    EXPECT_TRUE(p.IsLevelPackCompleted(3));
    EXPECT_EQ(Stored(), p.File());
}

TEST_F(ProgressTest, SkipsAndBoughtOpeningsCountButPayNothing) {
    Progress& p = Start(WithCompleted({LevelId(1, 3)}, 8));
    // The skip raises the pack's entry from 3 to 4 and counts as a first completion, but the 8
    // coins stay as they are.
    p.SkipLevel(LevelId(1, 4), true);
    EXPECT_EQ(p.GetCompletedLevelsForPack(1), 4);
    EXPECT_EQ(p.GetCoins(), 8);
    EXPECT_TRUE(p.WasFirstCompletion());
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 5));

    // Opening level 1-7 in the level selection records 1-6 without moving the current level.
    p.LevelCompleted(LevelId(1, 6), false, false);
    EXPECT_TRUE(p.IsLevelUnlocked(LevelId(1, 7)));
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 5));
    EXPECT_EQ(Stored(), p.File());
}

TEST_F(ProgressTest, PackJustUnlockedOnlyAtTheExactThreshold) {
    // An entry of 1-9 counts as nine completed levels, one short of the ten that pack 2 needs.
    Progress& p = Start(WithCompleted({LevelId(1, 9)}));
    EXPECT_FALSE(p.IsLevelPackUnlocked(p.GetLevelPack(2)));
    p.LevelCompleted(LevelId(1, 10));
    EXPECT_TRUE(p.WasLevelPackJustUnlocked());
    EXPECT_EQ(p.GetLevelPackThatWasJustUnlocked().number, 2);
    EXPECT_TRUE(p.IsNewPack(p.GetLevelPack(2)));
    // The total is still 10 here, so the threshold alone does not decide: the latest completion
    // must also have been a first one.
    p.LevelCompleted(LevelId(1, 5));  // a repeat is no first completion
    EXPECT_FALSE(p.WasLevelPackJustUnlocked());
    // Now the total is 11. Pack 2 is open but was not opened by this completion, and asking for
    // the pack throws.
    p.LevelCompleted(LevelId(1, 11));
    EXPECT_FALSE(p.WasLevelPackJustUnlocked());
    EXPECT_THROW(p.GetLevelPackThatWasJustUnlocked(), std::logic_error);
}

TEST_F(ProgressTest, NewPacksIgnoreTheCurrentPack) {
    Progress& p = Start();
    EXPECT_TRUE(p.AnyNewPacksOtherThanTheCurrentPack());  // pack 3 is open and untouched
    // Pack 3 is still untouched; the answer changes only because it has become the current pack.
    p.UpdateCurrentLevel(LevelId(3, 1));
    EXPECT_FALSE(p.AnyNewPacksOtherThanTheCurrentPack());
    p.LevelCompleted(LevelId(3, 1));
    EXPECT_FALSE(p.IsNewPack(p.GetLevelPack(3)));
}

TEST_F(ProgressTest, LevelQueries) {
    Progress& p = Start(WithCompleted({LevelId(1, 20), LevelId(2, 3)}));
    struct Case {
        LevelId id;
        bool exists, unlocked, completed, last;
    };
    // A level counts as completed when its number is not above the pack's entry, which is why 1-0
    // is completed without existing. Being unlocked also requires that the level exists: 1-21
    // follows the completed 1-20 and is still locked. In pack 2 the entry 3 opens level 4 but not
    // 5.
    const Case cases[] = {
        {{1, 0}, false, false, true, false}, {{1, 1}, true, true, true, false},
        {{1, 20}, true, true, true, true},   {{1, 21}, false, false, false, false},
        {{2, 3}, true, true, true, false},   {{2, 4}, true, true, false, false},
        {{2, 5}, true, false, false, false}, {{2, 10}, true, false, false, true},
        {{3, 1}, true, true, false, false},  {{3, 6}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.DebugOutput());
        EXPECT_EQ(p.LevelExists(c.id), c.exists);
        EXPECT_EQ(p.IsLevelUnlocked(c.id), c.unlocked);
        EXPECT_EQ(p.IsLevelCompleted(c.id), c.completed);
        EXPECT_EQ(p.IsLastLevelInPack(c.id), c.last);
    }
    // The total adds the entries of the packs: 20 + 3.
    EXPECT_EQ(p.CountCompletedLevels(), 23);
    EXPECT_TRUE(p.IsLevelPackCompleted(1));
    EXPECT_FALSE(p.IsLevelPackCompleted(2));
    EXPECT_THROW(p.GetLevelPack(4), std::invalid_argument);
    // A level number out of range in a known pack merely gives false, but an unknown pack throws.
    EXPECT_THROW(p.LevelExists(LevelId(9, 1)), std::invalid_argument);
}

TEST_F(ProgressTest, CoinsAndFlagsAreSavedAtOnce) {
    Progress& p = Start(WithCompleted({}, 4));
    try {
        // One coin more than the balance of 4. The call must throw before it changes anything, so
        // the coins stay and no save is requested.
        p.SubtractCoins(5);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Insufficient", 0), 0u);
    }
    EXPECT_EQ(p.GetCoins(), 4);
    EXPECT_EQ(Saves(), 0u);

    // Spending the exact balance is allowed and leaves 0.
    p.SubtractCoins(4);
    EXPECT_EQ(Stored().coins, 0);
    p.AddCoins(12);
    EXPECT_EQ(Stored().coins, 12);
    EXPECT_FALSE(p.HasRatedGame());
    p.SetGameRated();
    EXPECT_TRUE(Stored().ratedGame);
    EXPECT_FALSE(p.HasVisitedSocialMediaPage());
    p.SetVisitedSocialMediaPage();
    EXPECT_TRUE(Stored().visitedFacebookPage);
    // One save for each of the four successful changes; the queries in between request none.
    EXPECT_EQ(Saves(), 4u);
}

TEST_F(ProgressTest, QuitWritesTheNewestSaveBeforeReturning) {
    Progress& p = Start();
    for (int i = 0; i < 20; ++i) {
        p.AddCoins(1);
    }
    // Goes through the scene's quit notification instead of calling Quit, so it also checks that
    // the component reacts to it.
    scene.NotifyApplicationQuit();
    EXPECT_EQ(Saves(), 20u);
    // Only a lower bound, because the writer may come by during the loop and the number of writes
    // then depends on timing.
    EXPECT_GE(p.GetIo().CompletedWrites(), 1u);
    EXPECT_EQ(Progress::Io::Decode(folder->ReadAll("p-1.dat"), KEY).coins, 20);
    EXPECT_EQ(Progress::Io::Decode(folder->ReadAll("b-1.dat"), KEY).coins, 20);
    EXPECT_FALSE(p.LastSaveFailed());
}

// The hooks the menus show: files that did not read, and saves that failed.
TEST_F(ProgressTest, ReportsUnreadableFilesAndFailedSavesForTheMenus) {
    const ProgressKey::Bytes otherKey = ProgressKey::Parse("ffeeddccbbaa99887766554433221100");
    folder->Put("p-1.dat", Progress::Io::Encode(WithCompleted({LevelId(1, 4)}), otherKey));
    Progress& p = Start();
    std::vector<std::string> reported;
    p.SetProblemReporter(
        [&](Tolvik::Progress::ProgressNotice, const std::string& m) { reported.push_back(m); });
    EXPECT_EQ(p.LoadedFrom(), ReadSource::NONE);
    EXPECT_TRUE(p.StartedWithUnreadableFiles());
    // The file is known to be unreadable, but it is not moved aside until the first save is about
    // to replace it.
    EXPECT_TRUE(p.KeptUnreadableFiles().empty());
    p.AddCoins(1);
    p.GetIo().Flush();
    ASSERT_EQ(p.KeptUnreadableFiles().size(), 1u);
    // Only the beginning is compared, as the rest of the name depends on the run.
    EXPECT_TRUE(p.KeptUnreadableFiles()[0].starts_with("p-1.dat.unreadable-"));
    EXPECT_FALSE(p.HasSaveFailed());

    folder->SetFailures(true, false);
    p.AddCoins(1);
    p.GetIo().Flush();
    // HasSaveFailed stays true once any save has failed, while LastSaveFailed follows the latest
    // attempt and is cleared by the successful one below.
    EXPECT_TRUE(p.HasSaveFailed());
    EXPECT_TRUE(p.LastSaveFailed());
    folder->SetFailures(false, false);
    p.AddCoins(1);
    p.Quit();
    EXPECT_TRUE(p.HasSaveFailed());
    EXPECT_FALSE(p.LastSaveFailed());
    // One notice for the file kept aside and one for the failed save.
    EXPECT_EQ(reported.size(), 2u);
}

// One component over record after record, as a tool that keeps its scene reads them.
TEST_F(ProgressTest, ReloadReadsTheFilesAgainAsAtStart) {
    Progress& p = Start(WithCompleted({LevelId(1, 4)}, 7));
    p.AddCoins(1);
    // Besides checking the coins, this flushes the writer, so no pending save can overwrite the
    // file put in place below.
    EXPECT_EQ(Stored().coins, 8);
    ProgressFile next = WithCompleted({LevelId(1, 9)}, 40);
    next.currentLevel = LevelId(7, 7);  // no such level: play resumes at the first
    next.videoHints = RegeneratingItemStatus(1, 0);
    folder->Put("p-1.dat", Progress::Io::Encode(next, KEY));
    p.Reload();
    EXPECT_EQ(p.LoadedFrom(), ReadSource::MAIN);
    EXPECT_EQ(p.GetCoins(), 40);
    EXPECT_EQ(p.GetCurrentLevel(), LevelId(1, 1));
    EXPECT_EQ(p.VideoHints()->Remaining(), 1) << "the free-hint item reads the new record";
    EXPECT_FALSE(p.WasFirstCompletion());

    const ProgressKey::Bytes otherKey = ProgressKey::Parse("ffeeddccbbaa99887766554433221100");
    folder->Put("p-1.dat", Progress::Io::Encode(next, otherKey));
    // The backup still holds a readable record from the earlier save, and Reload would fall back
    // to it.
    folder->Remove("b-1.dat");
    p.Reload();
    EXPECT_TRUE(p.StartedWithUnreadableFiles());
    EXPECT_EQ(p.File(), p.DefaultFile());
    folder->Put("p-1.dat", Progress::Io::Encode(next, KEY));
    // The file reads again, so this reload also has to cancel the renaming planned by the one
    // before. Otherwise the next save would move a good file aside.
    p.Reload();
    EXPECT_FALSE(p.StartedWithUnreadableFiles());
    p.AddCoins(1);
    p.Quit();
    EXPECT_TRUE(p.KeptUnreadableFiles().empty()) << "a file that reads again is not kept aside";
    EXPECT_EQ(Stored().coins, 41);
}

TEST_F(ProgressTest, AFreshInstallOrAGoodBackupIsNoNotice) {
    EXPECT_FALSE(Start().StartedWithUnreadableFiles());
    folder->Put("p-1.dat", {1, 2, 3});
    folder->Put("b-1.dat", Progress::Io::Encode(WithCompleted({LevelId(1, 2)}), KEY));
    // A second component in the same scene reads the folder afresh. The main file is damaged, but
    // because the backup reads, the start does not count as one with unreadable files.
    Progress& fromBackup = *scene.CreateObject("Again")->AddComponent<Progress>(Packs(), KEY);
    EXPECT_EQ(fromBackup.LoadedFrom(), ReadSource::BACKUP);
    EXPECT_FALSE(fromBackup.StartedWithUnreadableFiles());
}

}  // namespace
