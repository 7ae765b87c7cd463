// The daily results: the streak across missed days and the turn of a year, the text form of
// daily.json, coins paid once per date through the progress record, the free hint once per
// date, and a damaged file kept aside with one line on standard error.
#include "progress/DailyProgress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/Scene.h"
#include "platform/SystemClock.h"
#include "progress/DailyKinds.h"
#include "progress/Progress.h"
#include "progress/TestDataFolder.h"
#include "support/FakeClock.h"
#include "support/TestServices.h"

namespace {

using Burrow::Testing::FakeClock;
using Burrow::Testing::TestDataFolder;
using Game::Persistence::DailyConfiguration;
using Game::Persistence::DailyDay;
using Game::Persistence::DailyProgress;
using Game::Persistence::DailyRecord;
using Game::Persistence::Progress;
using Game::Persistence::ProgressConfiguration;
using Tolvik::Dates::CalendarDate;
using Tolvik::Progress::ProgressKey;

// The text must be a valid date, since the parse result is dereferenced at once.
CalendarDate D(const char* text) {
    return *CalendarDate::Parse(text);
}

// Sets only the solved flag. The hint and coin flags stay false, which shows that the streak
// depends on neither.
DailyRecord Solved(const std::vector<const char*>& dates) {
    DailyRecord record;
    for (const char* date : dates) {
        record.Entry(D(date)).solved = true;
    }
    return record;
}

// Counting starts at today, or at yesterday while today is still open, and goes back to the first
// day not solved. With 28 February and 1 March solved, the streak is 2 on 2 March, but 0 on 3
// March because 2 March was missed.
TEST(DailyRecord, TheStreakCountsDaysSolvedInARowEndingTodayOrYesterday) {
    struct Case {
        const char* name;
        std::vector<const char*> solved;
        const char* today;
        int streak;
    };
    // The dates cross a month, a year and a leap day, so neighbours must be found by the calendar
    // and not by comparing day numbers. 0001-01-01 has no day before it, so counting back has to
    // stop there.
    const std::vector<Case> cases = {
        {"nothing solved", {}, "2026-03-02", 0},
        {"today alone", {"2026-03-02"}, "2026-03-02", 1},
        {"three days to today", {"2026-02-28", "2026-03-01", "2026-03-02"}, "2026-03-02", 3},
        {"ending yesterday, today still open", {"2026-02-28", "2026-03-01"}, "2026-03-02", 2},
        {"ending two days ago", {"2026-02-28", "2026-03-01"}, "2026-03-03", 0},
        {"a missed day breaks it",
         {"2026-02-25", "2026-02-26", "2026-02-28", "2026-03-01", "2026-03-02"},
         "2026-03-02",
         3},
        {"a missed day, then only yesterday", {"2026-02-27", "2026-03-01"}, "2026-03-02", 1},
        {"across the turn of a year",
         {"2025-12-30", "2025-12-31", "2026-01-01", "2026-01-02"},
         "2026-01-02",
         4},
        {"the turn of a year, seen the day after", {"2025-12-31", "2026-01-01"}, "2026-01-02", 2},
        {"across a leap day", {"2024-02-28", "2024-02-29", "2024-03-01"}, "2024-03-01", 3},
        {"solved later than today does not count", {"2026-03-03"}, "2026-03-02", 0},
        {"the first day of the calendar", {"0001-01-01"}, "0001-01-01", 1},
        {"open on the first day of the calendar", {}, "0001-01-01", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Solved(c.solved).Streak(D(c.today)), c.streak);
    }
}

TEST(DailyRecord, ADayWithOnlyAHintTakenIsNotSolved) {
    DailyRecord record = Solved({"2026-03-01", "2026-03-03"});
    // The middle day now has an entry, but it is not solved. If the mere presence of an entry
    // counted, the streak would be 3 instead of 1.
    record.Entry(D("2026-03-02")).freeHintUsed = true;
    EXPECT_EQ(record.Streak(D("2026-03-03")), 1);
}

TEST(DailyRecord, WritesItsDatesInOrderAndReadsThemBack) {
    DailyRecord record;
    // The flags stand in the order solved, freeHintUsed, coinsPaid. The later date is entered
    // first, so the order in the text cannot come from the order of entry.
    record.Entry(D("2026-03-02")) = {true, true, true};
    record.Entry(D("2025-12-31")) = {false, true, false};
    const std::string text = record.ToJson();
    // The whole text is compared, including the final newline, so a change of key order or spacing
    // is noticed as a change of the file format.
    EXPECT_EQ(text,
              "{\"days\":[{\"date\":\"2025-12-31\",\"solved\":false,\"freeHintUsed\":true,"
              "\"coinsPaid\":false},{\"date\":\"2026-03-02\",\"solved\":true,\"freeHintUsed\":"
              "true,\"coinsPaid\":true}]}\n");
    EXPECT_EQ(DailyRecord::FromJson(text), record);
    // An empty list is a valid record, whereas a missing list is refused further down.
    EXPECT_EQ(DailyRecord::FromJson("{\"days\":[]}"), DailyRecord{});
}

TEST(DailyRecord, SkipsUnknownKeysAndTakesMissingFlagsAsFalse) {
    // Neither the extra key beside the list nor the one inside the day stops the reading, so files
    // with additional keys still load.
    const DailyRecord record = DailyRecord::FromJson(
        R"({"format":2,"days":[{"date":"2026-03-02","solved":true,"stars":3}]})");
    EXPECT_EQ(record.Day(D("2026-03-02")), (DailyDay{true, false, false}));
}

TEST(DailyRecord, RefusesTextThatIsNotTheRecord) {
    // Besides broken JSON, the list holds valid JSON of the wrong shape: a date that does not
    // exist, one without leading zeros, a number in place of a flag, the same date in two entries
    // and the same key twice in one entry. Each raises the same exception type, so a caller needs
    // one handler.
    for (const char* text :
         {"", "{", "not json", "[]", "{}", R"({"days":{}})", R"({"days":[1]})", R"({"days":[{}]})",
          R"({"days":[{"date":7}]})", R"({"days":[{"date":"2026-02-30"}]})",
          R"({"days":[{"date":"2026-3-2"}]})", R"({"days":[{"date":"2026-03-02","solved":1}]})",
          R"({"days":[{"date":"2026-03-02"},{"date":"2026-03-02"}]})",
          R"({"days":[{"date":"2026-03-02","date":"2026-03-03"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DailyRecord::FromJson(text), std::runtime_error);
    }
}

// One pack with number 1, five levels and no stars needed. The daily tests use the progress record
// to receive coins and to look at what it stores.
ProgressConfiguration OnePack() {
    ProgressConfiguration configuration;
    configuration.levelPacks = {{1, 5, 0}};
    configuration.videoHints->capacity = 3;
    return configuration;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Gives each test an in-memory style setup of folder, clock, services and progress record. The
// order of the members matters: the services are built from the folder and the clock, and the
// progress record is created while those services are in place. Destruction runs the other way
// round, so the scene goes before the services it was built under.
class DailyProgressTest : public ::testing::Test {
  protected:
    std::shared_ptr<TestDataFolder> folder = std::make_shared<TestDataFolder>();
    // The day starts at 1772409600 s after the Unix epoch, and 45296 s more make 12:34:56. This
    // time also appears in the names of files kept aside.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(
        Engine::UNIX_EPOCH_TICKS + 1772454896LL * Engine::TICKS_PER_SECOND);  // 2026-03-02 12:34:56
    // Starts from the current services and replaces just the folder and the clock, so the others
    // stay usable.
    Engine::ScopedServices services{[this] {
        Engine::Services s = Engine::Services::Current();
        s.dataFolder = folder;
        s.clock = clock;
        return s;
    }()};
    Engine::Scene scene;
    // The scene owns the component; this pointer is valid as long as the scene is.
    Progress* progress = scene.CreateObject("Progress")
                             ->AddComponent<Progress>(
                                 OnePack(), ProgressKey::Parse("00112233445566778899aabbccddeeff"));
    std::vector<std::string> notices;

    // Each call builds a new object over the same folder, which stands for a restart of the game:
    // only what was written to the file carries over. Notices go to the list instead of standard
    // error.
    std::unique_ptr<DailyProgress> Open() {
        return std::make_unique<DailyProgress>(
            folder, DailyConfiguration{},
            [this](const std::string& line) { notices.push_back(line); });
    }
    std::string Stored() {
        const auto bytes = folder->ReadAll(DailyProgress::FILE_NAME);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(DailyProgressTest, TodayIsTheUtcDayOfTheServicesClock) {
    EXPECT_EQ(DailyProgress::Today(), D("2026-03-02"));
    // 12:34:56 plus 11:25:03 is 23:59:59, the last second of the day; one more second brings the
    // next date.
    clock->AdvanceSeconds(11 * 3600 + 25 * 60 + 3);  // 23:59:59
    EXPECT_EQ(DailyProgress::Today(), D("2026-03-02"));
    clock->AdvanceSeconds(1);
    EXPECT_EQ(DailyProgress::Today(), D("2026-03-03"));
}

TEST_F(DailyProgressTest, ACompletionPaysTwentyCoinsOncePerDate) {
    auto daily = Open();
    EXPECT_FALSE(folder->Exists(DailyProgress::FILE_NAME));  // nothing until the first result
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-02"), *progress), 20);
    EXPECT_EQ(progress->GetCoins(), 20);
    // The second completion returns 0, the amount paid by this call, and leaves the balance alone.
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-02"), *progress), 0);
    EXPECT_EQ(progress->GetCoins(), 20);
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-03"), *progress), 20);
    EXPECT_EQ(progress->GetCoins(), 40);
    EXPECT_EQ(daily->Streak(D("2026-03-03")), 2);

    // Once the game starts again, a date paid stays paid.
    auto again = Open();
    // The new object knows the date only from the file, so the paid flag must have been written
    // along with the result.
    EXPECT_TRUE(again->IsSolved(D("2026-03-02")));
    EXPECT_EQ(again->RecordCompletion(D("2026-03-02"), *progress), 0);
    EXPECT_EQ(progress->GetCoins(), 40);
    // Solved and paid are set and the hint is untouched: completing a day does not use up its free
    // hint.
    EXPECT_EQ(again->Record().Day(D("2026-03-03")), (DailyDay{true, false, true}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(DailyProgressTest, TheResultsNeverEnterTheProgressRecord) {
    auto daily = Open();
    daily->RecordCompletion(D("2026-03-02"), *progress);
    daily->UseFreeHint(D("2026-03-02"));
    // Pending saves have to be finished before the stored file is read below.
    progress->GetIo().Flush();
    const std::string record = progress->File().ToJson();
    // Neither the file's name nor a date may show up in the progress text. The coins are the one
    // trace of a daily completion there.
    EXPECT_EQ(record.find("daily"), std::string::npos);
    EXPECT_EQ(record.find("2026"), std::string::npos);
    // The stored file is decoded with the key that the fixture gave the progress record, which
    // proves that the 20 coins reached the folder and not only memory.
    EXPECT_EQ(Progress::Io::Decode(folder->ReadAll("p-1.dat"),
                                   ProgressKey::Parse("00112233445566778899aabbccddeeff"))
                  .coins,
              20);
}

TEST_F(DailyProgressTest, TheFreeHintIsFreeOncePerDate) {
    auto daily = Open();
    EXPECT_TRUE(daily->HasFreeHint(D("2026-03-02")));
    EXPECT_TRUE(daily->UseFreeHint(D("2026-03-02")));
    EXPECT_FALSE(daily->HasFreeHint(D("2026-03-02")));
    // Using the hint again returns false, so the caller can tell a free hint from one that has to
    // be paid for.
    EXPECT_FALSE(daily->UseFreeHint(D("2026-03-02")));
    EXPECT_TRUE(daily->HasFreeHint(D("2026-03-03")));
    // Taking a hint creates the entry for the day but does not mark it solved.
    EXPECT_FALSE(daily->IsSolved(D("2026-03-02")));
    // A newly opened object sees the hint as used, so a restart does not give it back.
    EXPECT_FALSE(Open()->HasFreeHint(D("2026-03-02")));
    EXPECT_EQ(Stored(),
              "{\"days\":[{\"date\":\"2026-03-02\",\"solved\":false,\"freeHintUsed\":true,"
              "\"coinsPaid\":false}]}\n");
}

TEST_F(DailyProgressTest, TheEarningsComeFromTheirRecord) {
    DailyConfiguration configuration;
    configuration.earnings->value = 35;
    // A null reporter is accepted here, as this test expects no notices.
    DailyProgress daily(folder, configuration, nullptr);
    EXPECT_EQ(daily.RecordCompletion(D("2026-03-02"), *progress), 35);
    EXPECT_EQ(progress->GetCoins(), 35);

    const Engine::DirectoryResourceFolder shipped(BURROW_SOURCE_ASSETS);
    // The shipped file has to agree with the 20 coins that the other tests get from a default
    // configuration.
    EXPECT_EQ(DailyConfiguration::Load(shipped).earnings->value, 20);
    // A negative amount would take coins away, so it is refused, and a missing key is an error
    // rather than a silent default.
    EXPECT_THROW(DailyConfiguration::FromJson(R"({"earningsCoins":-1})", "daily"),
                 std::runtime_error);
    EXPECT_THROW(DailyConfiguration::FromJson(R"({})", "daily"), std::runtime_error);
}

// A damaged file is renamed aside with the UTC time, once, and reported in one line; the
// results start afresh and the next result writes a new file.
TEST_F(DailyProgressTest, ADamagedFileIsKeptAsideAndTheResultsStartAfresh) {
    // Three kinds of damage: bytes that are not JSON, sound JSON with a date that does not exist,
    // and a file cut off in the middle of a value.
    for (const std::string& damaged :
         {std::string("\x01\x02garbage"), std::string("{\"days\":[{\"date\":\"2026-02-30\"}]}"),
          std::string("{\"days\":[{\"date\":\"2026-03-01\",\"solved\":tr")}) {
        SCOPED_TRACE(damaged);
        // A fresh folder for each round. The clock stands still, so a second kept file in the same
        // folder would get a different name.
        folder = std::make_shared<TestDataFolder>();
        folder->Put(DailyProgress::FILE_NAME, Bytes(damaged));
        notices.clear();
        auto daily = Open();
        const std::string kept = "daily.json.unreadable-20260302T123456Z";
        EXPECT_EQ(daily->KeptUnreadableFile(), kept);
        EXPECT_EQ(folder->ReadAll(kept), Bytes(damaged));
        // The damaged file was moved, not copied, so its old name is free for the next result.
        EXPECT_FALSE(folder->Exists(DailyProgress::FILE_NAME));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("kept as " + kept), std::string::npos) << notices[0];
        EXPECT_TRUE(daily->Record().Days().empty());
        daily->UseFreeHint(D("2026-03-02"));
        EXPECT_EQ(DailyRecord::FromJson(Stored()).Day(D("2026-03-02")).freeHintUsed, true);
        // Writing the new file is not a problem, so the count stays at the one notice from
        // opening.
        EXPECT_EQ(notices.size(), 1u);
    }
}

TEST_F(DailyProgressTest, AKeptFileNeverReplacesAnEarlierOne) {
    // The name is already taken, as if another damaged file had been kept in the same second.
    folder->Put("daily.json.unreadable-20260302T123456Z", Bytes("first"));
    folder->Put(DailyProgress::FILE_NAME, Bytes("second"));
    auto daily = Open();
    // The time alone no longer gives a free name, so a number is added, and both files keep their
    // contents.
    EXPECT_EQ(daily->KeptUnreadableFile(), "daily.json.unreadable-20260302T123456Z-2");
    EXPECT_EQ(folder->ReadAll("daily.json.unreadable-20260302T123456Z"), Bytes("first"));
    EXPECT_EQ(folder->ReadAll("daily.json.unreadable-20260302T123456Z-2"), Bytes("second"));
}

// Nothing may overwrite a damaged file that could not be kept aside.
TEST_F(DailyProgressTest, ADamagedFileThatCannotBeRenamedIsNeverOverwritten) {
    folder->Put(DailyProgress::FILE_NAME, Bytes("damaged"));
    // The third switch makes renaming fail, while the first two stay off, so a write could succeed
    // and would destroy the damaged file.
    folder->SetFailures(false, false, true);
    auto daily = Open();
    EXPECT_EQ(daily->KeptUnreadableFile(), std::nullopt);
    // The coins go to the progress record and do not depend on whether the daily file could be
    // written.
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-02"), *progress), 20);
    EXPECT_TRUE(daily->LastWriteFailed());
    EXPECT_EQ(folder->ReadAll(DailyProgress::FILE_NAME), Bytes("damaged"));
    EXPECT_EQ(notices.size(), 2u);  // not kept; not saved
    // Once the folder takes the rename again, the next write keeps it and goes through.
    folder->SetFailures(false, false, false);
    // This write first tries the rename again. It succeeds now, which frees the name for the new
    // file.
    daily->UseFreeHint(D("2026-03-02"));
    EXPECT_FALSE(daily->LastWriteFailed());
    EXPECT_EQ(folder->ReadAll("daily.json.unreadable-20260302T123456Z"), Bytes("damaged"));
    // The completion from the failed write was kept in memory, so the hint's write saves it as
    // well.
    EXPECT_TRUE(DailyRecord::FromJson(Stored()).Day(D("2026-03-02")).solved);
}

TEST_F(DailyProgressTest, AFailedWriteIsReportedOnceAndTheCoinsArePaid) {
    auto daily = Open();
    progress->SetProblemReporter(nullptr);  // its own saves fail in this folder too
    // The first switch makes writes fail in the folder that both records share.
    folder->SetFailures(true, false);
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-02"), *progress), 20);
    EXPECT_EQ(daily->RecordCompletion(D("2026-03-03"), *progress), 20);
    EXPECT_TRUE(daily->LastWriteFailed());
    // Two writes failed but one notice came, so a folder that stays unwritable does not repeat the
    // message after each result.
    ASSERT_EQ(notices.size(), 1u);
    // rfind with position 0 finds the text only at the very start, which makes this a prefix
    // check.
    EXPECT_EQ(notices[0].rfind("daily results not saved: ", 0), 0u) << notices[0];
    EXPECT_EQ(progress->GetCoins(), 40);
}

// On disk, as the game keeps it: the damaged file is renamed in the folder, standard error gets
// exactly one line, and the new file is whole JSON with no temporary file left beside it.
TEST(DailyProgressOnDisk, KeepsADamagedFileAsideWithOneLineOnStandardError) {
    Burrow::Testing::TempDirectory directory;
    { std::ofstream(directory.Path() / "daily.json") << "{\"days\":["; }
    // The clock stands at the Unix epoch, so the kept file gets the fixed time 19700101T000000Z in
    // its name.
    auto clock = std::make_shared<FakeClock>(Engine::UNIX_EPOCH_TICKS);
    Engine::Services services = Engine::Services::Current();
    services.clock = clock;
    Engine::ScopedServices scoped(services);
    auto folder = std::make_shared<Engine::FileDataFolder>(directory.Path());

    std::ostringstream err;
    // Standard error is redirected only around the constructor, which reads the file and reports
    // the damage. The old buffer is put back before the checks, since the stream must not keep
    // pointing at a local buffer.
    std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
    // With only a folder given, the default reporter is used, the one that writes to standard
    // error.
    DailyProgress daily(folder);
    std::cerr.rdbuf(previous);

    const std::string line = err.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    // The check ends at the opening bracket, so the wording of the reason is left free.
    EXPECT_EQ(line.rfind("burrow: the daily results in " +
                             (directory.Path() / "daily.json").string() + " could not be read (",
                         0),
              0u)
        << line;
    EXPECT_NE(line.find("kept as daily.json.unreadable-19700101T000000Z, and they start afresh"),
              std::string::npos)
        << line;
    EXPECT_TRUE(
        std::filesystem::exists(directory.Path() / "daily.json.unreadable-19700101T000000Z"));

    daily.UseFreeHint(D("1970-01-01"));
    std::ifstream in(directory.Path() / "daily.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(DailyRecord::FromJson(text.str()).Day(D("1970-01-01")).freeHintUsed);
    // A temporary file left over from the write would raise the count to 3.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // daily.json and the kept one
}

// The kinds come from the levels of the packs, so that a new pack brings its own.
TEST(DailyKinds, AreThoseOfTheLevelsOfPacksOneTwoAndTheCompletedOnes) {
    auto resources = std::make_shared<Engine::MemoryResourceFolder>();
    // Builds a small level of three platforms in a row with the goal at x = 1. Only the characters
    // and eggs differ between levels, so the kinds found can come from nothing else.
    auto level = [](const std::string& characters, const std::string& eggs) {
        return R"({"platforms":[{"x":1,"z":1,"goal":true},{"x":2,"z":1,"goal":false},)"
               R"({"x":3,"z":1,"goal":false}],"walls":[],"characters":[)" +
               characters + R"(],"eggs":[)" + eggs +
               R"(],"metadata":{"solutionString":"","pointerCount":0}})";
    };
    resources->Add("Levels/1/1", level(R"({"x":2,"z":1,"type":0})", ""));
    resources->Add("Levels/1/2", level(R"({"x":2,"z":1,"type":1})", ""));
    resources->Add("Levels/2/1",
                   level(R"({"x":2,"z":1,"type":7})", R"({"x":3,"z":1,"characterType":1})"));
    resources->Add("Levels/3/1", level(R"({"x":2,"z":1,"type":8})", ""));
    // The egg holds kind 5, which no character on any board has. It shows that kinds inside eggs
    // count too.
    resources->Add("Levels/4/1",
                   level(R"({"x":2,"z":1,"type":4})", R"({"x":3,"z":1,"characterType":5})"));
    Engine::Services services = Engine::Services::Current();
    services.resources = resources;
    Engine::ScopedServices scoped(services);
    // The second number is the level count and must match the levels added above: two for pack 1,
    // one for each other pack.
    const std::vector<Game::Assets::LevelPack> packs = {{1, 2, 0}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}};

    using Game::Persistence::DailyPacks;
    using Game::Persistence::KindsOfPacks;
    using Game::Persistence::MetKinds;
    // The flag is false for pack 1, whose levels have no eggs.
    EXPECT_EQ(KindsOfPacks(packs, {1}), (MetKinds{{0, 1}, false}));
    // Packs 1 and 2 are in even when nothing is completed.
    const auto none = DailyPacks(packs, [](int) { return false; });
    EXPECT_EQ(none, (std::vector<int>{1, 2}));
    EXPECT_EQ(KindsOfPacks(packs, none), (MetKinds{{0, 1, 7}, true}));
    const auto third = DailyPacks(packs, [](int n) { return n == 3; });
    EXPECT_EQ(KindsOfPacks(packs, third), (MetKinds{{0, 1, 7, 8}, true}));
    // Pack 4 counts as completed although pack 3 does not, so kinds 4 and 5 come in while kind 8
    // stays out.
    const auto fourth = DailyPacks(packs, [](int n) { return n == 4; });
    EXPECT_EQ(KindsOfPacks(packs, fourth), (MetKinds{{0, 1, 4, 5, 7}, true}));
    // Asking for a pack that is not in the list is an error, not an empty set of kinds.
    EXPECT_THROW(KindsOfPacks(packs, {5}), std::invalid_argument);
}

}  // namespace
