// The bounded reader of outside files and the checked whole-file write, and the readers that
// go through them: the data folder, the resource folder and the preferences.
#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/FilePreferenceStore.h"
#include "support/TestServices.h"

namespace PlatformTests {
namespace {

namespace fs = std::filesystem;
using Burrow::Testing::TempDirectory;
using Engine::BoundedFileError;
using Reason = Engine::BoundedFileError::Reason;

// A file of `size` bytes that takes no room on disk: a hole with one byte at its end.
void SparseFile(const fs::path& path, std::uintmax_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "x", 1, static_cast<off_t>(size - 1)), 1);
    ::close(fd);
}

// The most memory this process has held at once, in bytes.
std::uintmax_t PeakResidentBytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uintmax_t>(usage.ru_maxrss) * 1024;
}

Reason ReasonOf(const fs::path& path, const Engine::FileCap& cap) {
    try {
        Engine::ReadBoundedFile(path, cap);
    } catch (const BoundedFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": ", 0), 0u) << error.what();
        return error.GetReason();
    }
    ADD_FAILURE() << path << " was read";
    return Reason::UNREADABLE;
}

TEST(BoundedFile, ASparseFileOverTheCapIsRefusedWithItsSizeWithoutBeingRead) {
    TempDirectory temp;
    const fs::path huge = temp.Path() / "p-1.dat";
    const std::uintmax_t size = (std::uintmax_t{2} << 30) + 16;  // 2 GiB + 16 bytes
    SparseFile(huge, size);
    const std::uintmax_t peakBefore = PeakResidentBytes();
    try {
        Engine::ReadBoundedFile(huge, Engine::SAVE_FILE_CAP);
        FAIL() << "read";
    } catch (const BoundedFileError& error) {
        EXPECT_EQ(error.GetReason(), Reason::TOO_LARGE);
        EXPECT_EQ(error.Problem(), "too large: " + std::to_string(size) +
                                       " bytes, more than the 1048576 bytes a save file may have");
    }
    EXPECT_LT(PeakResidentBytes() - peakBefore, std::uintmax_t{64} << 20);
}

TEST(BoundedFile, ReadsUpToTheCapAndRefusesWhatIsNotARegularFile) {
    TempDirectory temp;
    const Engine::FileCap cap{16, "test file"};
    const fs::path full = temp.Path() / "full";
    std::ofstream(full) << std::string(16, 'a');
    EXPECT_EQ(Engine::ReadBoundedText(full, cap), std::string(16, 'a'));
    const fs::path over = temp.Path() / "over";
    std::ofstream(over) << std::string(17, 'a');
    EXPECT_EQ(ReasonOf(over, cap), Reason::TOO_LARGE);
    const fs::path empty = temp.Path() / "empty";
    std::ofstream{empty};
    EXPECT_EQ(Engine::ReadBoundedFile(empty, cap).size(), 0u);

    // A FIFO is refused at once, without waiting for a writer; devices and folders too.
    const fs::path fifo = temp.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReasonOf(fifo, cap), Reason::NOT_REGULAR);
    EXPECT_EQ(ReasonOf("/dev/zero", Engine::ASSET_FILE_CAP), Reason::NOT_REGULAR);
    EXPECT_EQ(ReasonOf(temp.Path(), cap), Reason::NOT_REGULAR);
    EXPECT_EQ(ReasonOf(temp.Path() / "missing", cap), Reason::MISSING);
    // A file whose size the system does not know grows no further than one byte past the cap.
    EXPECT_EQ(ReasonOf("/proc/self/maps", cap), Reason::TOO_LARGE);
}

TEST(BoundedFile, AWholeFileWriteReportsAFullDisk) {
    TempDirectory temp;
    Engine::WriteWholeFile(temp.Path() / "out", {1, 2, 3});
    EXPECT_EQ(fs::file_size(temp.Path() / "out"), 3u);
    try {
        Engine::WriteWholeFile("/dev/full", std::vector<std::uint8_t>(100, 7));
        FAIL() << "a write to a full device succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write /dev/full: No space left on device");
    }
}

// Every reader of outside files goes through the bounded reader.
TEST(BoundedFile, TheDataFolderTheResourcesAndThePreferencesAreBounded) {
    TempDirectory temp;
    Engine::FileDataFolder data(temp.Path());
    SparseFile(temp.Path() / "p-1.dat", (std::uintmax_t{1} << 20) + 1);
    EXPECT_THROW(data.ReadAll("p-1.dat"), BoundedFileError);
    EXPECT_THROW(data.Copy("p-1.dat", "b-1.dat"), BoundedFileError);
    EXPECT_FALSE(fs::exists(temp.Path() / "b-1.dat"));

    fs::create_directories(temp.Path() / "assets" / "Levels" / "1");
    SparseFile(temp.Path() / "assets" / "Levels" / "1" / "1", (std::uintmax_t{4} << 20) + 1);
    ASSERT_EQ(::mkfifo((temp.Path() / "assets" / "Levels" / "1" / "2").c_str(), 0600), 0);
    Engine::DirectoryResourceFolder resources(temp.Path() / "assets");
    EXPECT_THROW(resources.ReadText("Levels/1/1"), BoundedFileError);
    EXPECT_EQ(resources.ReadText("Levels/1/2"), std::nullopt);

    const fs::path preferences = temp.Path() / "preferences.json";
    SparseFile(preferences, (std::uintmax_t{1} << 20) + 1);
    Engine::FilePreferenceStore store(preferences);
    EXPECT_EQ(store.GetInt("tolvik_audio_music_enabled", 1), 1);
}

}  // namespace
}  // namespace PlatformTests
