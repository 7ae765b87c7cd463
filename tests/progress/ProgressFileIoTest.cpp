/*
 * Drives the store that keeps one progress record in an encrypted main file and a backup, checking
 * what reaches the files and what is read back after damage, failure or a wrong key. A test hands
 * a record to WriteFileAsynchronously, a writer stores it later, and the test calls Flush or Quit
 * (or waits on the write count) before it looks at the files. All of this goes through the
 * fixture's shared folder, which can record writes, hold them back or refuse them. Files meant to
 * exist beforehand have to be put there before the store reads.
 */
#include "progress/ProgressFileIo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "progress/ProgressFile.h"
#include "progress/TestDataFolder.h"

namespace {

using Burrow::Testing::TestDataFolder;
using Game::Persistence::LevelId;
using Game::Persistence::ProgressFile;
using Game::Persistence::RegeneratingItemStatus;
using Tolvik::Progress::ProgressKey;
using Tolvik::Progress::ProgressNotice;
using Tolvik::Progress::ReadSource;
using Io = Tolvik::Progress::ProgressFileIo<ProgressFile>;

// Tests write and read with KEY. OTHER_KEY produces files that are well formed yet cannot be read
// under KEY.
const ProgressKey::Bytes KEY = ProgressKey::Parse("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const ProgressKey::Bytes OTHER_KEY = ProgressKey::Parse("ffeeddccbbaa99887766554433221100");

// Derives several fields from coins, so that comparing whole records shows which save a file came
// from and exposes a mix of two. Record(5) stands at level 1-6 with 1-5 completed and the last
// flag true, because 5 is odd; Record(100) wraps round to level 1-1 with the flag false.
ProgressFile Record(int coins) {
    return {LevelId(1, coins % 20 + 1),
            {LevelId(1, coins % 20)},
            coins,
            RegeneratingItemStatus(3, 0),
            false,
            coins % 2 == 1};
}

class ProgressFileIoTest : public ::testing::Test {
  protected:
    std::shared_ptr<TestDataFolder> folder = std::make_shared<TestDataFolder>();

    // Uses the folder the fixture holds at the time of the call, so a test that swaps the folder
    // must do so before asking for a store.
    std::unique_ptr<Io> NewIo(const ProgressKey::Bytes& key = KEY) {
        return std::make_unique<Io>(folder, "p-1.dat", "b-1.dat", key);
    }
    // A writer that comes by only when woken, so that tests decide when it writes.
    std::unique_ptr<Io> SlowPollIo(const ProgressKey::Bytes& key = KEY) {
        // With an hour between polls, the writer does not come by on its own while a test runs, so
        // a write seen there was caused by Flush or Quit.
        return std::make_unique<Io>(folder, "p-1.dat", "b-1.dat", key, std::chrono::hours(1));
    }
    ProgressFile Decoded(const std::string& name) { return Io::Decode(folder->ReadAll(name), KEY); }
};

TEST_F(ProgressFileIoTest, FreshInstallReadsNothingAndWritesNothing) {
    {
        // The inner scope destroys the store before the files are looked for, so a write made on
        // closing would be noticed too.
        auto io = NewIo();
        EXPECT_EQ(io->ReadWithSource().source, ReadSource::NONE);
        EXPECT_FALSE(io->ReadFileSynchronously().has_value());
    }
    EXPECT_FALSE(folder->Exists("p-1.dat"));
    EXPECT_FALSE(folder->Exists("b-1.dat"));
}

TEST_F(ProgressFileIoTest, SaveWritesMainThenAnIdenticalBackup) {
    auto io = NewIo();
    io->WriteFileAsynchronously(Record(5));
    io->Flush();
    // Compares the encrypted bytes rather than the decoded records, so the backup has to be a copy
    // of the very same encoding.
    EXPECT_EQ(folder->ReadAll("p-1.dat"), folder->ReadAll("b-1.dat"));
    EXPECT_EQ(Decoded("p-1.dat"), Record(5));
    const auto read = io->ReadWithSource();
    EXPECT_EQ(read.source, ReadSource::MAIN);
    EXPECT_EQ(read.record, Record(5));
    // Storing the main file and its backup counts as one completed write, not two.
    EXPECT_EQ(io->CompletedWrites(), 1u);
}

// A burst of saves in one frame is written once, with the newest record: each save only puts
// its snapshot in the slot, and the writer takes whatever is newest when it comes by.
TEST_F(ProgressFileIoTest, ABurstOfSavesIsWrittenOnceWithTheNewestRecord) {
    // The normal poll could let the writer come by in the middle of the loop and store an
    // intermediate record, which would make the count of writes depend on timing.
    auto io = SlowPollIo();
    for (int coins = 1; coins <= 100; ++coins) {
        io->WriteFileAsynchronously(Record(coins));
    }
    io->Flush();
    const auto writes = folder->Writes();
    // One entry for one save, although b-1.dat is filled as well: the folder's list does not count
    // the backup copy as a write.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(Io::Decode(writes[0].bytes, KEY), Record(100));
    EXPECT_EQ(Decoded("p-1.dat"), Record(100));
    EXPECT_EQ(Decoded("b-1.dat"), Record(100));
    EXPECT_EQ(io->RequestedSaves(), 100u);
    EXPECT_EQ(io->CompletedWrites(), 1u);
}

// Nobody wakes the writer at a save; it comes by on its own within its poll interval.
TEST_F(ProgressFileIoTest, ASaveReachesTheFilesWithoutAFlush) {
    auto io = NewIo();
    io->WriteFileAsynchronously(Record(7));
    // Waits at most 500 times 10 ms, about 5 s, and stops as soon as the write is counted. The
    // backup is read straight afterwards without a flush, so the count may rise only once both
    // files are in place.
    for (int waited = 0; io->CompletedWrites() == 0 && waited < 500; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(io->CompletedWrites(), 1u);
    EXPECT_EQ(Decoded("b-1.dat"), Record(7));
}

TEST_F(ProgressFileIoTest, ChangesAfterSaveDoNotReachThatWrite) {
    auto io = NewIo();
    // Writes are held before the save is requested. Otherwise the writer might finish before the
    // record is altered, and the test would pass without proving that a snapshot was taken.
    folder->HoldWrites(true);
    ProgressFile live = Record(1);
    io->WriteFileAsynchronously(live);
    // Changes a plain number, a list and a nested item, so a snapshot that still shared any of
    // these with the live record would show up in the file.
    live.coins = 777;
    live.completedLevels.push_back(LevelId(2, 1));
    live.videoHints.TopUp(9);
    // Has to come before Flush, which waits for the write that is being held.
    folder->HoldWrites(false);
    io->Flush();
    EXPECT_EQ(Decoded("p-1.dat"), Record(1));
}

TEST_F(ProgressFileIoTest, QuitWritesTheNewestSnapshotBeforeReturning) {
    auto io = SlowPollIo();
    for (int coins = 1; coins <= 50; ++coins) {
        io->WriteFileAsynchronously(Record(coins));
    }
    // No poll is due for an hour, so the single write counted below is the work of Quit itself,
    // and it carries record 50 rather than an earlier one.
    io->Quit();
    EXPECT_EQ(io->CompletedWrites(), 1u);
    EXPECT_EQ(Decoded("p-1.dat"), Record(50));
    EXPECT_EQ(Decoded("b-1.dat"), Record(50));
    // A save requested after Quit is refused with an exception instead of being dropped silently.
    EXPECT_THROW(io->WriteFileAsynchronously(Record(51)), std::logic_error);
    io->Quit();   // a second quit is harmless
    io->Flush();  // and so is a flush after it
}

TEST_F(ProgressFileIoTest, DamagedMainFileFallsBackToTheBackup) {
    // The backup holds 3 coins while the damaged main files derive from a record with 9, so a main
    // file accepted by mistake is recognised by its contents.
    const auto good = Io::Encode(Record(3), KEY);
    const auto otherRecord = Io::Encode(Record(9), KEY);
    auto flipped = otherRecord;
    flipped[20] ^= 0x01;
    // No value means that the file does not exist, while an empty vector means a file of zero
    // bytes. Cutting off 16 bytes, one AES block, leaves a length that is still a whole number of
    // blocks, so a check of the length alone would not notice it. The last case decrypts properly
    // under KEY and fails only because the JSON lacks required keys.
    const std::vector<std::pair<const char*, std::optional<std::vector<std::uint8_t>>>> mains = {
        {"missing", std::nullopt},
        {"empty", std::vector<std::uint8_t>{}},
        {"truncated to 10 bytes",
         std::vector<std::uint8_t>(otherRecord.begin(), otherRecord.begin() + 10)},
        {"truncated by one block",
         std::vector<std::uint8_t>(otherRecord.begin(), otherRecord.end() - 16)},
        {"random bytes", std::vector<std::uint8_t>(64, 0xa7)},
        {"bit flipped", flipped},
        {"foreign key", Io::Encode(Record(9), OTHER_KEY)},
        {"not the record",
         Tolvik::Cryptography::AesEncryptor::EncryptString(R"({"coins":9})", KEY)},
    };
    for (const auto& [what, main] : mains) {
        // Each case gets a new folder, so no main file is left over from the case before.
        folder = std::make_shared<TestDataFolder>();
        if (main) {
            folder->Put("p-1.dat", *main);
        }
        folder->Put("b-1.dat", good);
        // The temporary store is gone by the end of this statement, so the comparison of the main
        // file below also covers anything it might write on closing.
        const auto read = NewIo()->ReadWithSource();
        EXPECT_EQ(read.source, ReadSource::BACKUP) << what;
        EXPECT_EQ(read.record, Record(3)) << what;
        if (main) {
            EXPECT_EQ(folder->ReadAll("p-1.dat"), *main) << what << ": nothing is repaired";
        }
    }
}

// Saves already on players' disks: made outside this code base with the built-in key and
// the initialisation vector 00 01 .. 0f. A changed key or layout would lose them all.
TEST_F(ProgressFileIoTest, FilesOfTheBuiltInKeyStayReadable) {
    // The bytes are fixed instead of being made by Encode, because a change made to Encode and
    // Decode alike would still pass a round trip.
    const std::string hex =
        "000102030405060708090a0b0c0d0e0faead8772a8c08278bfa82cd24736a8dd"
        "2e8ac9e4be48330f2a44acfe3e6d3535595f4c43fbf84ba5fecdc3d9228a0d2a"
        "7cb55d8769dc4a0d92433b339b206190a02383c596c903afdfa50921a0deb80d"
        "3a7cbf834a36b216c355ed23f9b954af3c88e3257e90c2a661f1b8fdafe2587c"
        "536572f7b1b1a94f4ed28582deaafcacb06d73b64b74eaf6904b67e503f91c0b"
        "1b330a1fdc9d7454759fb9b84d1835e583b37dc5ca0014ec70104d68bb77b38c"
        "c04f031ac6e88b4e462fc6e897901e6a";
    std::vector<std::uint8_t> file;
    // Turns each pair of hex digits into one byte; "0f", for example, becomes 15.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        file.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    folder->Put("p-1.dat", file);
    const auto read = NewIo(ProgressKey::Default())->ReadWithSource();
    ASSERT_EQ(read.source, ReadSource::MAIN);
    EXPECT_EQ(read.record, ProgressFile(LevelId(1, 3), {LevelId(1, 2)}, 30,
                                        RegeneratingItemStatus(2, 0), true, false));
}

TEST_F(ProgressFileIoTest, BothFilesDamagedGiveNoRecord) {
    const auto record = Io::Encode(Record(4), KEY);
    // The two files are cut differently: one is shorter than a single 16-byte block, the other
    // ends in the middle of a block.
    folder->Put("p-1.dat", std::vector<std::uint8_t>(record.begin(), record.begin() + 10));
    folder->Put("b-1.dat", std::vector<std::uint8_t>(record.begin(), record.end() - 3));
    EXPECT_EQ(NewIo()->ReadWithSource().source, ReadSource::NONE);
    folder->Put("p-1.dat", record);
    folder->Put("b-1.dat", record);
    // Both files are intact here, but a wrong key gives the same result as damage: no record, and
    // no exception for the caller.
    EXPECT_EQ(NewIo(OTHER_KEY)->ReadWithSource().source, ReadSource::NONE);
}

// The first failed write of a run is reported once, naming the file and the reason; later
// failures are counted but not reported again.
TEST_F(ProgressFileIoTest, FailedMainWriteLeavesTheBackupAndTheWriterGoesOn) {
    auto io = NewIo();
    // Filled through a reference from the reporter and compared only after Quit, when no further
    // write can add to it.
    std::vector<std::string> reported;
    io->SetReporter([&](ProgressNotice notice, const std::string& message) {
        EXPECT_EQ(notice, ProgressNotice::SAVE_FAILED);
        reported.push_back(message);
    });
    io->WriteFileAsynchronously(Record(1));
    io->Flush();
    EXPECT_FALSE(io->LastWriteFailed());
    const auto backupBefore = folder->ReadAll("b-1.dat");

    // The first flag refuses the main write and the second the backup copy. Because the main file
    // comes first, its failure ends the attempt, and both files still hold record 1.
    folder->SetFailures(true, false);
    io->WriteFileAsynchronously(Record(2));
    io->Flush();
    EXPECT_EQ(io->FailedWrites(), 1u);
    EXPECT_TRUE(io->LastWriteFailed());
    EXPECT_NE(io->LastError().find("No space left"), std::string::npos);
    EXPECT_EQ(folder->ReadAll("b-1.dat"), backupBefore);
    EXPECT_EQ(Decoded("p-1.dat"), Record(1));

    folder->SetFailures(false, true);  // main written, backup copy refused
    io->WriteFileAsynchronously(Record(3));
    io->Flush();
    // A refused backup makes the whole attempt count as failed, even though the main file already
    // holds record 3 and reads return it.
    EXPECT_EQ(io->FailedWrites(), 2u);
    EXPECT_TRUE(io->LastWriteFailed());
    EXPECT_EQ(Decoded("p-1.dat"), Record(3));
    EXPECT_EQ(Decoded("b-1.dat"), Record(1));
    EXPECT_EQ(io->ReadFileSynchronously(), Record(3));

    folder->SetFailures(false, false);
    io->WriteFileAsynchronously(Record(4));
    io->Quit();
    // Saves 1 and 4 completed, 2 and 3 failed. One success is enough to clear LastWriteFailed,
    // while the count of failures stays.
    EXPECT_EQ(io->CompletedWrites(), 2u);
    EXPECT_FALSE(io->LastWriteFailed());
    EXPECT_EQ(Decoded("p-1.dat"), Record(4));
    EXPECT_EQ(Decoded("b-1.dat"), Record(4));
    EXPECT_EQ(reported,
              std::vector<std::string>{"progress not saved: No space left on device: p-1.dat"});
}

// Files that exist but do not read (another key, here) are renamed before the first write
// replaces them, once, and the notice names the kept copies.
TEST_F(ProgressFileIoTest, UnreadableFilesAreKeptAsideBeforeTheFirstWrite) {
    // The two files hold different records, so a kept copy stored under the wrong name would be
    // noticed.
    const auto mainBytes = Io::Encode(Record(8), OTHER_KEY);
    const auto backupBytes = Io::Encode(Record(7), OTHER_KEY);
    folder->Put("p-1.dat", mainBytes);
    folder->Put("b-1.dat", backupBytes);
    // A copy kept by an earlier run in the same second is not replaced.
    folder->Put("b-1.dat.unreadable-20250102T030405Z", {1, 2, 3});
    auto io = NewIo();
    std::vector<std::pair<ProgressNotice, std::string>> reported;
    io->SetReporter([&](ProgressNotice notice, const std::string& message) {
        reported.emplace_back(notice, message);
    });
    ASSERT_EQ(io->ReadWithSource().source, ReadSource::NONE);
    // The call only announces the renaming and returns true because there is something to keep.
    // The time is passed in as text, which makes the names of the copies predictable.
    EXPECT_TRUE(io->KeepUnreadableFilesBeforeFirstWrite("20250102T030405Z"));
    EXPECT_EQ(folder->ReadAll("p-1.dat"), mainBytes) << "nothing moves before a save";

    io->WriteFileAsynchronously(Record(1));
    io->Flush();
    // A second save shows that the renaming happens once: otherwise the main file just written
    // would be moved aside too.
    io->WriteFileAsynchronously(Record(2));
    io->Flush();
    EXPECT_EQ(folder->ReadAll("p-1.dat.unreadable-20250102T030405Z"), mainBytes);
    // The plain name is taken by the copy put there above, so this one gets the suffix -2 and the
    // older copy stays as it was.
    EXPECT_EQ(folder->ReadAll("b-1.dat.unreadable-20250102T030405Z-2"), backupBytes);
    EXPECT_EQ(folder->ReadAll("b-1.dat.unreadable-20250102T030405Z"),
              (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(io->KeptFiles(), (std::vector<std::string>{"p-1.dat.unreadable-20250102T030405Z",
                                                         "b-1.dat.unreadable-20250102T030405Z-2"}));
    EXPECT_EQ(Decoded("p-1.dat"), Record(2));
    EXPECT_EQ(Decoded("b-1.dat"), Record(2));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, ProgressNotice::KEPT_UNREADABLE_FILES);
    EXPECT_EQ(reported[0].second,
              "the progress files in the data folder could not be read (damaged, or written with "
              "another BURROW_PROGRESS_KEY); kept as p-1.dat.unreadable-20250102T030405Z and "
              "b-1.dat.unreadable-20250102T030405Z-2, and play starts afresh");
}

// A file that could not be kept is not replaced either: the write fails, and the next one
// tries again.
TEST_F(ProgressFileIoTest, AFileThatCannotBeKeptIsNotOverwritten) {
    const auto mainBytes = Io::Encode(Record(8), OTHER_KEY);
    folder->Put("p-1.dat", mainBytes);
    auto io = NewIo();
    io->SetReporter(nullptr);
    // Works without a read beforehand, since the call finds out by itself whether the files can be
    // read.
    EXPECT_TRUE(io->KeepUnreadableFilesBeforeFirstWrite("20250102T030405Z"));
    // The third flag makes keeping a file aside fail. That step precedes the main write, so
    // neither the main file nor a backup is written.
    folder->SetFailures(false, false, true);
    io->WriteFileAsynchronously(Record(1));
    io->Flush();
    EXPECT_TRUE(io->LastWriteFailed());
    EXPECT_EQ(folder->ReadAll("p-1.dat"), mainBytes);
    EXPECT_FALSE(folder->Exists("b-1.dat"));

    folder->SetFailures(false, false, false);
    // The renaming is still pending after the failure, so this save first moves the old file aside
    // and then writes.
    io->WriteFileAsynchronously(Record(2));
    io->Flush();
    EXPECT_EQ(folder->ReadAll("p-1.dat.unreadable-20250102T030405Z"), mainBytes);
    EXPECT_EQ(Decoded("p-1.dat"), Record(2));
}

TEST_F(ProgressFileIoTest, NothingIsKeptWhenThereIsNothingToKeep) {
    auto io = NewIo();
    EXPECT_FALSE(io->KeepUnreadableFilesBeforeFirstWrite("20250102T030405Z"));
    io->WriteFileAsynchronously(Record(1));
    io->Flush();
    EXPECT_TRUE(io->KeptFiles().empty());
    // Exactly the main file and the backup, so no copy or temporary file is left behind.
    EXPECT_EQ(folder->Files().size(), 2u);
}

}  // namespace
