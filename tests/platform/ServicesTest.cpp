/*
 * Exercises the disk-backed folders, the preference store, resource lookup, the service registry,
 * the clock and the random source. The file tests work in temporary directories and often compare
 * a whole directory listing, so a stray temporary file fails them just as wrong contents would.
 * Process-wide state is changed only for a scope: ScopedEnv puts environment variables back and
 * ScopedServices does the same for the current services, which keeps the tests independent of
 * their order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/FilePreferenceStore.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MersenneRandomSource.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "support/TestServices.h"

namespace PlatformTests {
namespace {

namespace fs = std::filesystem;
using Burrow::Testing::TempDirectory;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Collects bare entry names, subfolders included but not entered. A set is used because directory
// iteration has no specified order.
std::set<std::string> Listing(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Sets an environment variable for a scope and restores it.
class ScopedEnv {
  public:
    // Passing null as the value unsets the variable for the scope. Only the name's pointer is
    // kept, so the string must outlive this object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied into a string because the pointer from getenv may stop being
            // valid once the variable is changed.
            previous = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable did not exist, so it is removed again; one that was set
    // but empty is restored as empty.
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

  private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(FileDataFolder, WritesReplaceTheFileAndLeaveNoTemporaries) {
    TempDirectory temp;
    Engine::FileDataFolder folder(temp.Path() / "burrow");  // made on first write
    EXPECT_FALSE(folder.Exists("p-1.dat"));
    folder.WriteAll("p-1.dat", BytesOf("first"));
    folder.WriteAll("p-1.dat", BytesOf("second, longer"));
    folder.Copy("p-1.dat", "b-1.dat");
    EXPECT_EQ(folder.ReadAll("p-1.dat"), BytesOf("second, longer"));
    EXPECT_EQ(folder.ReadAll("b-1.dat"), BytesOf("second, longer"));
    EXPECT_EQ(Listing(folder.Directory()), (std::set<std::string>{"b-1.dat", "p-1.dat"}));

    folder.Rename("b-1.dat", "old.dat");
    folder.Remove("old.dat");
    folder.Remove("old.dat");  // removing what is not there is fine
    EXPECT_EQ(Listing(folder.Directory()), (std::set<std::string>{"p-1.dat"}));
    EXPECT_THROW(folder.ReadAll("missing"), std::runtime_error);
    // The target exists on purpose: a copy that opened or truncated it before finding the source
    // missing would lose the contents checked next.
    EXPECT_THROW(folder.Copy("missing", "p-1.dat"), std::runtime_error);
    EXPECT_EQ(folder.ReadAll("p-1.dat"),
              BytesOf("second, longer"));  // a failed copy changes nothing
}

// A process killed between making its temporary file and the rename leaves the temporary
// behind; the next write of that file sweeps those of an earlier run.
TEST(FileDataFolder, AWriteSweepsTemporariesThatAKillLeftBehind) {
    TempDirectory temp;
    Engine::FileDataFolder folder(temp.Path());
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // The sweep matches a dot, the target's name, another dot and six letters or digits. So
    // .p-1.dat.k1ll3d goes, while "toolong" has seven characters, "a-b_cd" has punctuation, and
    // p-1.dat.old lacks the leading dot.
    for (const char* name : {".p-1.dat.k1ll3d", ".p-1.dat.Fresh0", ".b-1.dat.k1ll3d",
                             ".p-1.dat.toolong", "p-1.dat.old", ".p-1.dat.a-b_cd"}) {
        // The unnamed stream closes at the end of this statement, so no late flush can renew the
        // file time set below.
        std::ofstream(temp.Path() / name) << "partial";
        if (std::string(name) != ".p-1.dat.Fresh0") {
            fs::last_write_time(temp.Path() / name, hoursAgo);
        }
    }
    folder.WriteAll("p-1.dat", BytesOf("record"));
    // The fresh one may be a write under way in another process; the others are not ours
    // or belong to another file.
    EXPECT_EQ(Listing(temp.Path()),
              (std::set<std::string>{"p-1.dat", ".p-1.dat.Fresh0", ".b-1.dat.k1ll3d",
                                     ".p-1.dat.toolong", "p-1.dat.old", ".p-1.dat.a-b_cd"}));
    // Copy sweeps too, going by its destination's name, so the leftover of b-1.dat disappears only
    // now.
    folder.Copy("p-1.dat", "b-1.dat");
    EXPECT_EQ(Listing(temp.Path()).count(".b-1.dat.k1ll3d"), 0u);
}

TEST(FileDataFolder, AFailedWriteKeepsTheOldFile) {
    TempDirectory temp;
    Engine::FileDataFolder folder(temp.Path());
    folder.WriteAll("p-1.dat", BytesOf("kept"));
    // The target is now a non-empty folder: the rename must fail, and nothing else may change.
    fs::create_directories(temp.Path() / "blocked" / "inside");
    EXPECT_THROW(folder.WriteAll("blocked", BytesOf("new")), std::runtime_error);
    // A temporary file left over from the failed write would show up in this listing.
    EXPECT_EQ(Listing(temp.Path()), (std::set<std::string>{"blocked", "p-1.dat"}));
    EXPECT_EQ(folder.ReadAll("p-1.dat"), BytesOf("kept"));
}

TEST(FileDataFolder, NamesArePlainFileNames) {
    TempDirectory temp;
    Engine::FileDataFolder folder(temp.Path() / "data");
    // Each name is empty, a dot entry, or contains a separator. Exists has to throw for them as
    // well, instead of answering false.
    for (const std::string name : {"", ".", "..", "../escape", "sub/file", "/etc/passwd"}) {
        EXPECT_THROW(folder.WriteAll(name, BytesOf("x")), std::invalid_argument) << name;
        EXPECT_THROW(folder.Exists(name), std::invalid_argument) << name;
    }
    // The folder is the "data" directory inside temp, so "../escape" would have landed here.
    EXPECT_FALSE(fs::exists(temp.Path() / "escape"));
}

TEST(DataFolderLocation, FollowsTheXdgVariables) {
    {
        ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        ScopedEnv config("XDG_CONFIG_HOME", "/srv/config");
        EXPECT_EQ(Engine::FileDataFolder::DefaultDirectory(), fs::path("/srv/data/burrow"));
        EXPECT_EQ(Engine::FilePreferenceStore::DefaultFile(),
                  fs::path("/srv/config/burrow/preferences.json"));
    }
    ScopedEnv home("HOME", "/home/player");
    // Two ways to reach the fallback under HOME: a relative XDG path is ignored as if it were
    // unset, and the other variable is really missing.
    ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv unset("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(Engine::FileDataFolder::DefaultDirectory(),
              fs::path("/home/player/.local/share/burrow"));
    EXPECT_EQ(Engine::FilePreferenceStore::DefaultFile(),
              fs::path("/home/player/.config/burrow/preferences.json"));
}

TEST(FilePreferenceStore, SavesAndReloadsIntsAndStrings) {
    TempDirectory temp;
    // The "burrow" directory does not exist yet, so Save has to create it.
    const fs::path file = temp.Path() / "burrow" / "preferences.json";
    {
        Engine::FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("tolvik_language"));
        store.SetInt("tolvik_audio_fx_enabled", 0);
        store.SetString("tolvik_language", "sv");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        store.Save();
    }
    // A second store has to read the file, so these values cannot come from the first one's
    // memory.
    Engine::FilePreferenceStore reloaded(file);
    // The default of 1 differs from the stored 0, which tells a saved zero apart from a missing
    // key.
    EXPECT_EQ(reloaded.GetInt("tolvik_audio_fx_enabled", 1), 0);
    EXPECT_EQ(reloaded.GetString("tolvik_language", "en"), "sv");
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("tolvik_language", 7), 7);  // wrong kind: the default
    EXPECT_EQ(Listing(file.parent_path()), (std::set<std::string>{"preferences.json"}));
}

TEST(FilePreferenceStore, ADamagedFileGivesDefaults) {
    TempDirectory temp;
    const fs::path file = temp.Path() / "preferences.json";
    // In turn: malformed JSON, valid JSON that is not an object, an empty file, and an object
    // whose values do not fit, since 99999999999 exceeds a 32-bit int and 1.5 is not whole. None
    // may throw or leave a key behind.
    for (const std::string text :
         {"{not json", "[1, 2]", "", "{\"big\": 99999999999, \"f\": 1.5}"}) {
        std::ofstream(file) << text;
        Engine::FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("big")) << text;
        EXPECT_FALSE(store.HasKey("f")) << text;
        EXPECT_EQ(store.GetInt("tolvik_audio_music_enabled", 1), 1) << text;
    }
}

TEST(ResourceFolder, SearchOrderAndReportOfThePlacesTried) {
    TempDirectory temp;
    const fs::path exe = temp.Path() / "prefix" / "bin";
    fs::create_directories(exe);
    fs::create_directories(temp.Path() / "prefix" / "share" / "burrow" / "assets");
    fs::create_directories(temp.Path() / "custom");

    // An explicit folder wins even though the share directory next to bin would also be found.
    EXPECT_EQ(Engine::FindResourceFolder(temp.Path() / "custom", exe), temp.Path() / "custom");
    EXPECT_EQ(Engine::FindResourceFolder(std::nullopt, exe),
              temp.Path() / "prefix" / "share" / "burrow" / "assets");
    // Created only after the check above, so that one proves the share fallback and the next
    // proves that assets beside the program come first.
    fs::create_directories(exe / "assets");
    EXPECT_EQ(Engine::FindResourceFolder(std::nullopt, exe), exe / "assets");

    try {
        Engine::FindResourceFolder(temp.Path() / "nowhere", exe);
        FAIL() << "a missing --data-dir must not fall back";
    } catch (const std::runtime_error& error) {
        // The message names a single path, which shows that no other place was tried.
        EXPECT_EQ(std::string(error.what()),
                  "No resource folder found, tried: " + (temp.Path() / "nowhere").string());
    }
    const fs::path bare = temp.Path() / "bare";
    fs::create_directories(bare);
    // With nothing beside the program, the source tree's assets are the last resort.
    const fs::path found = Engine::FindResourceFolder(std::nullopt, bare);
    // Path equality compares the written elements and not the directory they lead to, hence the
    // normalised form.
    EXPECT_EQ(found, fs::path(BURROW_SOURCE_ASSETS).lexically_normal());
    EXPECT_FALSE(Engine::ExecutableDirectory().empty());
}

TEST(ResourceFolder, ReadsPathsExactlyAsWrittenAndStaysInside) {
    TempDirectory temp;
    fs::create_directories(temp.Path() / "assets" / "Levels" / "1");
    std::ofstream(temp.Path() / "assets" / "Levels" / "1" / "2") << "{\"level\":2}";
    std::ofstream(temp.Path() / "secret") << "outside";
    Engine::DirectoryResourceFolder resources(temp.Path() / "assets");
    EXPECT_EQ(resources.ReadText("Levels/1/2"), std::optional<std::string>("{\"level\":2}"));
    EXPECT_EQ(resources.ReadText("levels/1/2"), std::nullopt);
    EXPECT_EQ(resources.ReadText("Levels/1"), std::nullopt);  // a folder is not a resource
    EXPECT_EQ(resources.ReadText("../secret"), std::nullopt);
    // Joining an absolute path onto a root with the standard path operator discards the root, so
    // this case needs refusing separately from "..".
    EXPECT_EQ(resources.ReadText((temp.Path() / "secret").string()), std::nullopt);
}

TEST(Services, StartWithInMemoryDefaultsAndFillGaps) {
    Engine::Services& current = Engine::Services::Current();
    ASSERT_TRUE(current.clock && current.random && current.preferences && current.dataFolder &&
                current.resources);
    auto clock = std::make_shared<Burrow::Testing::FakeClock>(42);
    {
        // Only the clock is set; ScopedServices has to fill the empty members, or code using the
        // current services would meet null pointers.
        Engine::Services partial;
        partial.clock = clock;
        Engine::ScopedServices scoped(partial);
        EXPECT_EQ(Engine::Services::Current().clock->UtcNowTicks(), 42);
        EXPECT_TRUE(Engine::Services::Current().dataFolder);
        EXPECT_EQ(Engine::Services::Current().dataFolder->Describe(), "");
    }
    // Leaving the block must bring the earlier services back. The test still holds its own clock,
    // so comparing the pointers stays meaningful.
    EXPECT_NE(Engine::Services::Current().clock, clock);
}

TEST(SystemClock, CountsTicksSinceYearOne) {
    // A tick is 100 nanoseconds, 864000000000 to a day, so the lower bound is 738885 days after
    // 0001-01-01. A count from 1970 would fall far below it.
    const std::int64_t now = Engine::SystemClock().UtcNowTicks();
    // 2024-01-01 and 2100-01-01 in ticks.
    EXPECT_GT(now, 638396640000000000LL);
    EXPECT_LT(now, 662380416000000000LL);
}

TEST(MersenneRandomSource, RepeatsForASeedAndStaysInRange) {
    // Both generators get the same seed and must be drawn from in the same order, or their
    // sequences would drift apart.
    Engine::MersenneRandomSource a(7);
    Engine::MersenneRandomSource b(7);
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int value = a.Range(0, 4);
        ASSERT_EQ(value, b.Range(0, 4));
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        ++counts[static_cast<std::size_t>(value)];
        const float f = a.Value();
        ASSERT_EQ(f, b.Value());
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // 4000 draws over four values average 1000 each with a standard deviation near 27, so 850
    // leaves a wide margin.
    for (int count : counts) {
        EXPECT_GT(count, 850);  // roughly uniform
    }
    // An empty range returns its lower bound. The upper bound is exclusive, so -3 to -2 can only
    // give -3.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(-3, -2), -3);
    // The width of this range is 4294967295, which does not fit in an int; computing it in signed
    // arithmetic would overflow.
    const int wide = a.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace PlatformTests
