// The rotating line log: rotation at its cap, one older file, failures told once and survived.
#include "platform/LineLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileDataFolder.h"
#include "platform/MemoryDataFolder.h"
#include "support/TestServices.h"

namespace PlatformTests {
namespace {

using Engine::LineLog;

std::string Text(const Engine::MemoryDataFolder& folder, const std::string& name) {
    const auto files = folder.Files();
    const auto it = files.find(name);
    return it == files.end() ? std::string("<none>")
                             : std::string(it->second.begin(), it->second.end());
}

// A memory folder whose appends and opens fail on demand, as a full or vanished disk makes
// them fail; a failing append may first write part of its bytes.
class FailingFolder : public Engine::MemoryDataFolder {
  public:
    bool failOpen = false;
    bool failAppend = false;
    std::size_t partialBytes = 0;
    int opens = 0;

    std::unique_ptr<Engine::AppendFile> OpenAppend(const std::string& name) override {
        ++opens;
        if (failOpen) {
            throw std::runtime_error("Cannot open data file: " + name + ": Read-only file system");
        }
        return std::make_unique<File>(*this, MemoryDataFolder::OpenAppend(name));
    }

  private:
    class File : public Engine::AppendFile {
      public:
        File(FailingFolder& folder, std::unique_ptr<Engine::AppendFile> inner)
            : folder(folder), inner(std::move(inner)) {}
        void Append(std::string_view bytes) override {
            if (folder.failAppend) {
                inner->Append(bytes.substr(0, folder.partialBytes));
                throw std::runtime_error("Cannot append to data file: No space left on device");
            }
            inner->Append(bytes);
        }
        std::uint64_t Size() const override { return inner->Size(); }

      private:
        FailingFolder& folder;
        std::unique_ptr<Engine::AppendFile> inner;
    };
};

struct Reports {
    std::vector<std::string> messages;
    LineLog::Reporter Reporter() {
        return [this](const std::string& message) { messages.push_back(message); };
    }
};

TEST(LineLog, OpensNothingBeforeTheFirstLineAndKeepsOneFileOpen) {
    auto folder = std::make_shared<FailingFolder>();
    Reports reports;
    LineLog log(folder, "log", "log.1", 1000, reports.Reporter());
    EXPECT_FALSE(folder->Exists("log"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(log.Append("line " + std::to_string(i)));
    }
    EXPECT_EQ(folder->opens, 1);
    EXPECT_EQ(Text(*folder, "log"), "line 0\nline 1\nline 2\nline 3\nline 4\n");
    EXPECT_TRUE(reports.messages.empty());
}

// A line that would take the file past its cap goes to a fresh file; the full one replaces
// the older one. A file already there counts with its size.
TEST(LineLog, RotatesBeforeALineWouldPassTheCapAndKeepsOneOlderFile) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    folder->WriteAll("log.1", {'o', 'l', 'd', '\n'});
    folder->WriteAll("log", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '\n'});  // 9 bytes
    Reports reports;
    LineLog log(folder, "log", "log.1", 20, reports.Reporter());
    EXPECT_TRUE(log.Append("0123456789"));  // 11 bytes: 20 exactly, no rotation
    EXPECT_EQ(Text(*folder, "log"), "abcdefgh\n0123456789\n");
    EXPECT_EQ(Text(*folder, "log.1"), "old\n");
    EXPECT_TRUE(log.Append("x"));  // 22 bytes: rotates first
    EXPECT_EQ(Text(*folder, "log.1"), "abcdefgh\n0123456789\n");
    EXPECT_EQ(Text(*folder, "log"), "x\n");
    // A line longer than the cap still goes in whole, alone in a fresh file.
    EXPECT_TRUE(log.Append(std::string(30, 'L')));
    EXPECT_EQ(Text(*folder, "log.1"), "x\n");
    EXPECT_EQ(Text(*folder, "log"), std::string(30, 'L') + "\n");
    EXPECT_EQ(folder->Files().size(), 2u);
    EXPECT_TRUE(reports.messages.empty());
}

// The first failure is told, later ones are not; the log writes again once the disk does, and
// a line cut short by the failure does not swallow the next one.
TEST(LineLog, TellsTheFirstFailureOnlyAndRecoversOnALineOfItsOwn) {
    auto folder = std::make_shared<FailingFolder>();
    Reports reports;
    LineLog log(folder, "log", "log.1", 1000, reports.Reporter());
    EXPECT_TRUE(log.Append("first"));
    folder->failAppend = true;
    folder->partialBytes = 3;
    EXPECT_FALSE(log.Append("second"));
    folder->partialBytes = 0;
    EXPECT_FALSE(log.Append("third"));
    folder->failAppend = false;
    EXPECT_TRUE(log.Append("fourth"));
    EXPECT_TRUE(log.Append("fifth"));
    EXPECT_EQ(Text(*folder, "log"), "first\nsec\nfourth\nfifth\n");
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(reports.messages[0], "Cannot append to data file: No space left on device");
    EXPECT_EQ(log.FailedAppends(), 2u);
}

TEST(LineLog, AFolderThatCannotOpenTheFileIsToldOnceAndTriedAgain) {
    auto folder = std::make_shared<FailingFolder>();
    folder->failOpen = true;
    Reports reports;
    LineLog log(folder, "log", "log.1", 1000, reports.Reporter());
    EXPECT_FALSE(log.Append("a"));
    EXPECT_FALSE(log.Append("b"));
    folder->failOpen = false;
    EXPECT_TRUE(log.Append("c"));
    EXPECT_EQ(Text(*folder, "log"), "c\n");
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_NE(reports.messages[0].find("Read-only file system"), std::string::npos);
}

// The fallback of folders that do not keep files open: the same lines, by rewriting.
TEST(LineLog, WorksOnAFolderWithoutAppendsOfItsOwn) {
    struct RewritingFolder : Engine::MemoryDataFolder {
        std::unique_ptr<Engine::AppendFile> OpenAppend(const std::string& name) override {
            return DataFolder::OpenAppend(name);
        }
    };
    auto folder = std::make_shared<RewritingFolder>();
    folder->WriteAll("log", {'a', '\n'});
    LineLog log(folder, "log", "log.1", 6, nullptr);
    EXPECT_TRUE(log.Append("b"));
    EXPECT_TRUE(log.Append("c"));
    EXPECT_TRUE(log.Append("d"));
    EXPECT_EQ(Text(*folder, "log.1"), "a\nb\nc\n");
    EXPECT_EQ(Text(*folder, "log"), "d\n");
}

// On disk: the folder is made at the first line, lines reach the file at once (no flush
// needed), and a file that exists is appended to.
TEST(LineLog, AppendsToTheFileOnDisk) {
    Burrow::Testing::TempDirectory temp;
    const auto directory = temp.Path() / "burrow";
    {
        LineLog log(std::make_shared<Engine::FileDataFolder>(directory), "log", "log.1", 1000,
                    nullptr);
        EXPECT_TRUE(log.Append("one"));
        std::ifstream in(directory / "log");
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "one\n");
    }
    LineLog log(std::make_shared<Engine::FileDataFolder>(directory), "log", "log.1", 8, nullptr);
    EXPECT_TRUE(log.Append("two"));  // 4 + 4 bytes: at the cap
    EXPECT_TRUE(log.Append("three"));
    std::ifstream older(directory / "log.1");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(older)), {}), "one\ntwo\n");
    std::ifstream in(directory / "log");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "three\n");
    struct stat status {};
    ASSERT_EQ(::stat((directory / "log").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A real full disk: the log file is the system's always-full device.
TEST(LineLog, AFullDiskIsToldOnceWithTheFileAndTheReason) {
    if (::access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full here";
    }
    Burrow::Testing::TempDirectory temp;
    std::filesystem::create_symlink("/dev/full", temp.Path() / "log");
    Reports reports;
    LineLog log(std::make_shared<Engine::FileDataFolder>(temp.Path()), "log", "log.1", 1000,
                reports.Reporter());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(log.Append("event"));
    }
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(reports.messages[0], "Cannot append to data file: " + (temp.Path() / "log").string() +
                                       ": No space left on device");
}

}  // namespace
}  // namespace PlatformTests
