#include "progress/ProgressFileIo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "progress/ProgressFile.h"
#include "progress/TestDataFolder.h"

namespace {

using Burrow::Testing::TestDataFolder;
using Game::Persistence::LevelId;
using Game::Persistence::ProgressFile;
using Game::Persistence::RegeneratingItemStatus;
using Tolvik::Progress::ProgressKey;
using Tolvik::Progress::ReadSource;
using Io = Tolvik::Progress::ProgressFileIo<ProgressFile>;

const ProgressKey::Bytes KEY = ProgressKey::Parse("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const ProgressKey::Bytes OTHER_KEY = ProgressKey::Parse("ffeeddccbbaa99887766554433221100");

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

    std::unique_ptr<Io> NewIo(const ProgressKey::Bytes& key = KEY) {
        return std::make_unique<Io>(folder, "p-1.dat", "b-1.dat", key);
    }
    ProgressFile Decoded(const std::string& name) { return Io::Decode(folder->ReadAll(name), KEY); }
};

TEST_F(ProgressFileIoTest, FreshInstallReadsNothingAndWritesNothing) {
    {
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
    EXPECT_EQ(folder->ReadAll("p-1.dat"), folder->ReadAll("b-1.dat"));
    EXPECT_EQ(Decoded("p-1.dat"), Record(5));
    const auto read = io->ReadWithSource();
    EXPECT_EQ(read.source, ReadSource::MAIN);
    EXPECT_EQ(read.record, Record(5));
    EXPECT_EQ(io->CompletedWrites(), 1u);
}

TEST_F(ProgressFileIoTest, TwoSavesInOneFrameAreWrittenInOrder) {
    auto io = NewIo();
    io->WriteFileAsynchronously(Record(1));
    io->WriteFileAsynchronously(Record(2));
    io->Flush();
    const auto writes = folder->Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(Io::Decode(writes[0].bytes, KEY), Record(1));
    EXPECT_EQ(Io::Decode(writes[1].bytes, KEY), Record(2));
    EXPECT_EQ(Decoded("p-1.dat"), Record(2));
    EXPECT_EQ(Decoded("b-1.dat"), Record(2));
}

TEST_F(ProgressFileIoTest, ChangesAfterSaveDoNotReachThatWrite) {
    auto io = NewIo();
    folder->HoldWrites(true);
    ProgressFile live = Record(1);
    io->WriteFileAsynchronously(live);
    live.coins = 777;
    live.completedLevels.push_back(LevelId(2, 1));
    live.videoHints.TopUp(9);
    folder->HoldWrites(false);
    io->Flush();
    EXPECT_EQ(Decoded("p-1.dat"), Record(1));
}

TEST_F(ProgressFileIoTest, QuitWaitsForEveryQueuedWrite) {
    auto io = NewIo();
    for (int coins = 1; coins <= 50; ++coins) {
        io->WriteFileAsynchronously(Record(coins));
    }
    io->Quit();
    EXPECT_EQ(io->CompletedWrites(), 50u);
    EXPECT_EQ(Decoded("p-1.dat"), Record(50));
    EXPECT_EQ(Decoded("b-1.dat"), Record(50));
    EXPECT_THROW(io->WriteFileAsynchronously(Record(51)), std::logic_error);
    io->Quit();  // a second quit is harmless
}

TEST_F(ProgressFileIoTest, DamagedMainFileFallsBackToTheBackup) {
    const auto good = Io::Encode(Record(3), KEY);
    const auto otherRecord = Io::Encode(Record(9), KEY);
    auto flipped = otherRecord;
    flipped[20] ^= 0x01;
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
        folder = std::make_shared<TestDataFolder>();
        if (main) {
            folder->Put("p-1.dat", *main);
        }
        folder->Put("b-1.dat", good);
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
    const std::string hex =
        "000102030405060708090a0b0c0d0e0faead8772a8c08278bfa82cd24736a8dd"
        "2e8ac9e4be48330f2a44acfe3e6d3535595f4c43fbf84ba5fecdc3d9228a0d2a"
        "7cb55d8769dc4a0d92433b339b206190a02383c596c903afdfa50921a0deb80d"
        "3a7cbf834a36b216c355ed23f9b954af3c88e3257e90c2a661f1b8fdafe2587c"
        "536572f7b1b1a94f4ed28582deaafcacb06d73b64b74eaf6904b67e503f91c0b"
        "1b330a1fdc9d7454759fb9b84d1835e583b37dc5ca0014ec70104d68bb77b38c"
        "c04f031ac6e88b4e462fc6e897901e6a";
    std::vector<std::uint8_t> file;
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
    folder->Put("p-1.dat", std::vector<std::uint8_t>(record.begin(), record.begin() + 10));
    folder->Put("b-1.dat", std::vector<std::uint8_t>(record.begin(), record.end() - 3));
    EXPECT_EQ(NewIo()->ReadWithSource().source, ReadSource::NONE);
    folder->Put("p-1.dat", record);
    folder->Put("b-1.dat", record);
    EXPECT_EQ(NewIo(OTHER_KEY)->ReadWithSource().source, ReadSource::NONE);
}

TEST_F(ProgressFileIoTest, FailedMainWriteLeavesTheBackupAndTheWriterGoesOn) {
    auto io = NewIo();
    io->WriteFileAsynchronously(Record(1));
    io->Flush();
    const auto backupBefore = folder->ReadAll("b-1.dat");

    folder->SetFailures(true, false);
    io->WriteFileAsynchronously(Record(2));
    io->Flush();
    EXPECT_EQ(io->FailedWrites(), 1u);
    EXPECT_NE(io->LastError().find("No space left"), std::string::npos);
    EXPECT_EQ(folder->ReadAll("b-1.dat"), backupBefore);
    EXPECT_EQ(Decoded("p-1.dat"), Record(1));

    folder->SetFailures(false, true);  // main written, backup copy refused
    io->WriteFileAsynchronously(Record(3));
    io->Flush();
    EXPECT_EQ(io->FailedWrites(), 2u);
    EXPECT_EQ(Decoded("p-1.dat"), Record(3));
    EXPECT_EQ(Decoded("b-1.dat"), Record(1));
    EXPECT_EQ(io->ReadFileSynchronously(), Record(3));

    folder->SetFailures(false, false);
    io->WriteFileAsynchronously(Record(4));
    io->Quit();
    EXPECT_EQ(io->CompletedWrites(), 2u);
    EXPECT_EQ(Decoded("p-1.dat"), Record(4));
    EXPECT_EQ(Decoded("b-1.dat"), Record(4));
}

}  // namespace
