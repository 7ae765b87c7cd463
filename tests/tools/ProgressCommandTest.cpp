/*
 * Drives the progress subcommands show, export, import and reset against real files in a temporary
 * data directory and checks their exit codes, messages and the bytes left on disk. The fixture
 * points the XDG data directory and the clock at test values. Each test then places encrypted main
 * and backup files, p-1.dat and b-1.dat, and calls Run, which turns exceptions into exit codes.
 * Results are checked by decoding the files again or by comparing raw bytes. The key comes from an
 * environment variable that each test starts without, so a test that sets it must encrypt and
 * decode with the same key itself.
 */
#include "tools/ProgressCommand.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileDataFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/AesEncryptor.h"
#include "progress/Progress.h"
#include "support/FakeClock.h"
#include "support/TestServices.h"

namespace {

using Game::Persistence::LevelId;
using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Game::Persistence::RegeneratingItemStatus;
using Tolvik::Progress::ProgressKey;

// A key that differs from the default one. One test also searches all output for its first 16
// characters, so the literals there must change together with this value.
const char* const OTHER_KEY_HEX = "5f4dcc3b5aa765d61d8327deb882cf99";

// A record that differs from the one reset writes in its level, coins and hints (30 coins against
// 0, 2 hints against 3), so a test can tell real progress from the default record.
ProgressFile Played() {
    return {LevelId(1, 3), {LevelId(1, 2)}, 30, RegeneratingItemStatus(2, 0), true, false};
}

// What one run leaves behind. The field err is text the command wrote to its error stream, while
// error is the message of an exception that ended the run; on success error stays empty.
struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
    std::string error;  // the one line main prints on failure
};

// Members are initialised in the order they are declared: dataDir is built from temp and services
// from clock, so neither pair may be swapped.
class ProgressCommandTest : public ::testing::Test {
  protected:
    Burrow::Testing::TempDirectory temp{"burrow-progress-command"};
    // Must stay the "burrow" folder below the XDG_DATA_HOME that SetUp sets, since that is where
    // the command looks for its files.
    std::filesystem::path dataDir = temp.Path() / "data" / "burrow";
    // A fixed present time in ticks of 100 nanoseconds, 10,000,000 to the second, so that
    // countdowns in the output can be compared exactly.
    std::shared_ptr<Burrow::Testing::FakeClock> clock =
        std::make_shared<Burrow::Testing::FakeClock>(638'000'000'000'000'000);
    Engine::ScopedServices services{WithClock(clock)};

    // Clearing the key variable makes the default key apply even when the shell that started the
    // tests has one set.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", (temp.Path() / "data").c_str(), 1);
        ::unsetenv(ProgressKey::ENVIRONMENT_VARIABLE);
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv(ProgressKey::ENVIRONMENT_VARIABLE);
    }
    // Copies the current services and replaces just the clock, so whatever else was registered
    // stays available to the command.
    static Engine::Services WithClock(std::shared_ptr<Engine::Clock> clock) {
        Engine::Services services = Engine::Services::Current();
        services.clock = std::move(clock);
        return services;
    }

    // Runs the command in-process, with input standing in for what a user would type at a prompt.
    // An exception becomes an exit code: 2 for a usage error, 1 for any other standard exception.
    // The first matching handler wins, so the one for usage errors has to come first.
    Outcome Run(std::vector<std::string> args, const std::string& input = "") {
        App::GlobalOptions options;
        // These are the shipped game assets, not the folder with the progress files; that one is
        // found through XDG_DATA_HOME.
        options.dataDir = BURROW_SOURCE_ASSETS;
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        Outcome outcome;
        try {
            outcome.code = App::RunProgress(args, options, in, out, err);
        } catch (const App::UsageError& e) {
            outcome.code = 2;
            outcome.error = e.what();
        } catch (const std::exception& e) {
            outcome.code = 1;
            outcome.error = e.what();
        }
        // Collected after the handlers, so text printed before an exception is kept as well.
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }

    void Save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        Engine::FileDataFolder(dataDir).WriteAll(name, bytes);
    }
    // A file that cannot be opened reads as an empty vector, not as an error. Comparing two
    // missing files would therefore succeed, so compare with content known to exist.
    std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes to any path and replaces earlier content, which lets one path serve a whole table of
    // cases. The stream is a temporary, so the file is closed before the next statement reads it.
    void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Decodes with the default key only. Tests that set the key variable have to call Decode with
    // their own key.
    ProgressFile Stored(const std::string& name) {
        return Progress::Io::Decode(Bytes(dataDir / name), ProgressKey::Default());
    }
    // Pass the key explicitly when a test sets the key variable; the default argument does not
    // look at the environment.
    static std::vector<std::uint8_t> Encrypted(
        const ProgressFile& record, const ProgressKey::Bytes& key = ProgressKey::Default()) {
        return Progress::Io::Encode(record, key);
    }
};

// Walks one save through its whole life: export, a refused reset, a confirmed reset, import, then
// two more resets. Each step relies on the files the previous one left, so the order cannot be
// changed.
TEST_F(ProgressCommandTest, ExportResetImportRoundTrip) {
    Save("p-1.dat", Encrypted(Played()));
    // The backup gets the very bytes of the main file rather than a second encryption, so both
    // .old copies can later be compared with the same vector.
    Save("b-1.dat", Bytes(dataDir / "p-1.dat"));
    const auto exported = temp.Path() / "moving.dat";

    Outcome outcome = Run({"export", exported.string()});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    const auto file = Bytes(exported);
    // AES works on blocks of 16 bytes, so a complete file is a whole number of blocks.
    EXPECT_EQ(file.size() % 16, 0u);
    EXPECT_EQ(Progress::Io::Decode(file, ProgressKey::Default()), Played());
    EXPECT_NE(file, Bytes(dataDir / "p-1.dat")) << "an export draws a fresh initialisation vector";

    const auto before = Bytes(dataDir / "p-1.dat");
    // An answer other than yes ends in an exception, hence code 1 with the word in error, and the
    // main file must keep every byte.
    outcome = Run({"reset"}, "no\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.error.find("cancelled"), std::string::npos);
    EXPECT_EQ(Bytes(dataDir / "p-1.dat"), before);

    outcome = Run({"reset"}, "yes\n");
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    // Equal bytes, not just equal records: the old files are set aside as they were and not
    // encrypted again.
    EXPECT_EQ(Bytes(dataDir / "p-1.dat.old"), before);
    EXPECT_EQ(Bytes(dataDir / "b-1.dat.old"), before);
    EXPECT_EQ(Stored("p-1.dat").coins, 0);
    // Compares decoded records, so this holds even if the two files differ in their bytes. After
    // the import below, the bytes themselves must match.
    EXPECT_EQ(Stored("b-1.dat"), Stored("p-1.dat"));
    outcome = Run({"show", "--json"});
    EXPECT_EQ(outcome.out,
              R"({"currentLevel":{"packNo":1,"levelNo":1},"completedLevels":[],"coins":0,)"
              R"("videoHints":{"remaining":3,"depletionTime":0},"ratedGame":false,)"
              R"("visitedFacebookPage":false})"
              "\n");

    outcome = Run({"import", exported.string()});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_EQ(Stored("p-1.dat"), Played());
    EXPECT_EQ(Bytes(dataDir / "b-1.dat"), Bytes(dataDir / "p-1.dat"));
    outcome = Run({"show", "--json"});
    EXPECT_EQ(outcome.out, Played().ToJson() + "\n");
    // With --json the source of the record is named on the error stream, which leaves standard
    // output as pure JSON for scripts.
    EXPECT_NE(outcome.err.find("main file"), std::string::npos);

    // With --yes no answer is needed, so the input is left empty. This reset renews the .old
    // copies from the imported progress.
    ASSERT_EQ(Run({"reset", "--yes"}).code, 0);
    EXPECT_EQ(Stored("p-1.dat").coins, 0);

    // A second reset finds only the default record and keeps the copies of the real progress.
    const auto kept = Bytes(dataDir / "p-1.dat.old");
    outcome = Run({"reset", "--yes"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_EQ(Bytes(dataDir / "p-1.dat.old"), kept);
    EXPECT_EQ(Progress::Io::Decode(kept, ProgressKey::Default()), Played());
    // Nothing was set aside this time, so the message must not point to .old files that an earlier
    // reset made.
    EXPECT_EQ(outcome.out.find(".old"), std::string::npos);
}

// Each stage changes one file and leaves the other as it was, moving the source from default to
// backup, back to default and then to main.
TEST_F(ProgressCommandTest, ShowReadsMainThenBackupThenDefault) {
    ProgressFile empty = Played();
    // No hints left, and the last one was used 600 seconds before the fake present. The summary
    // below expects 50:00 to go, as a refill comes 3600 seconds after depletion: 3600 - 600 = 3000
    // seconds.
    empty.videoHints = RegeneratingItemStatus(0, clock->UtcNowTicks() - 600 * 10'000'000LL);
    const auto good = Encrypted(empty);

    Outcome outcome = Run({"show"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_NE(outcome.out.find("default record"), std::string::npos) << outcome.out;
    EXPECT_FALSE(std::filesystem::exists(dataDir / "p-1.dat")) << "show writes nothing";

    // Ten bytes are less than one AES block, so the main file cannot be decrypted and the backup
    // has to serve.
    Save("p-1.dat", std::vector<std::uint8_t>(good.begin(), good.begin() + 10));
    Save("b-1.dat", good);
    outcome = Run({"show"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_NE(outcome.out.find("backup file"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Current level: 1-3"), std::string::npos) << outcome.out;
    // The list of completed levels has the single entry 1-2, yet two levels are counted, so this
    // number is not the length of the list.
    EXPECT_NE(outcome.out.find("pack 1: 2 of "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Coins: 30"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("none left; refill at "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("(in 50:00)"), std::string::npos) << outcome.out;

    // Dropping the last 16 bytes leaves a whole number of blocks, so the length alone does not
    // give the damage away. The main file is still the short one from above, so neither file can
    // be read.
    Save("b-1.dat", std::vector<std::uint8_t>(good.begin(), good.end() - 16));
    outcome = Run({"show"});
    EXPECT_EQ(outcome.code, 0) << "show never fails on damaged saves: " << outcome.error;
    EXPECT_NE(outcome.out.find("default record"), std::string::npos) << outcome.out;

    // The backup is still damaged here, which shows that a good main file is enough.
    Save("p-1.dat", good);
    outcome = Run({"show"});
    EXPECT_NE(outcome.out.find("main file"), std::string::npos) << outcome.out;
}

// Times at the ends of the range come only from damaged or edited saves; show still reads.
TEST_F(ProgressCommandTest, ShowSummarisesFreeHintTimesAtTheEndsOfTheRange) {
    ProgressFile record = Played();
    // The largest 64-bit value: adding the refill time to it in plain signed arithmetic would
    // overflow. The summary must still treat the refill as lying ahead.
    record.videoHints = RegeneratingItemStatus(0, std::numeric_limits<std::int64_t>::max());
    Save("p-1.dat", Encrypted(record));
    Outcome outcome = Run({"show"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_NE(outcome.out.find("none left; refill at "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(" (in "), std::string::npos) << "still to come: " << outcome.out;

    record.videoHints = RegeneratingItemStatus(0, std::numeric_limits<std::int64_t>::min());
    Save("p-1.dat", Encrypted(record));
    outcome = Run({"show"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    // The printed time itself starts with a minus sign, and the "(due;" text replaces the
    // countdown because the moment has passed.
    EXPECT_NE(outcome.out.find("refill at -"), std::string::npos) << "long past: " << outcome.out;
    EXPECT_NE(outcome.out.find(" (due;"), std::string::npos) << outcome.out;
}

// Each refusal must give code 1 and a single line that starts with the path, and must leave the
// existing main file untouched.
TEST_F(ProgressCommandTest, ImportRefusesWhatIsNotARecordWithOneLine) {
    Save("p-1.dat", Encrypted(Played()));
    const auto mainBefore = Bytes(dataDir / "p-1.dat");
    const auto good = Encrypted(Played());
    ProgressFile nowhere = Played();
    // This record encrypts and decodes like a good one, so it can only be refused by checking its
    // level against those that exist.
    nowhere.currentLevel = LevelId(9, 1);
    // The field what labels the case in a failure report, and problem is the text the error must
    // contain. Cut, empty and random files expect the same message as a wrong key, because failed
    // decryption looks alike in all of them. The random case has 80 bytes, five whole blocks, so
    // it is not refused for its length.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    } cases[] = {
        {"another key", Encrypted(Played(), ProgressKey::Parse(OTHER_KEY_HEX)), "another key"},
        {"truncated to 10 bytes", {good.begin(), good.begin() + 10}, "another key"},
        {"truncated by a block", {good.begin(), good.end() - 16}, "another key"},
        {"empty", {}, "another key"},
        {"random bytes", std::vector<std::uint8_t>(80, 0x3c), "another key"},
        {"not the record",
         Tolvik::Cryptography::AesEncryptor::EncryptString(R"({"coins":3})",
                                                           ProgressKey::Default()),
         "not a valid progress record"},
        {"a level that does not exist", Encrypted(nowhere), "9-1"},
    };
    const auto path = temp.Path() / "import.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.bytes);
        const Outcome outcome = Run({"import", path.string()});
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(outcome.error.rfind(path.string() + ": ", 0), 0u) << outcome.error;
        EXPECT_NE(outcome.error.find(c.problem), std::string::npos) << outcome.error;
        EXPECT_EQ(Bytes(dataDir / "p-1.dat"), mainBefore);
    }
    const Outcome missing = Run({"import", (temp.Path() / "nothing.dat").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.error.find("no such file"), std::string::npos) << missing.error;
    // A directory exists but is no file to read: an ordinary failure with code 1, not a usage
    // error.
    EXPECT_EQ(Run({"import", temp.Path().string()}).code, 1);
}

TEST_F(ProgressCommandTest, HonoursTheKeySettingWithoutEverPrintingIt) {
    ::setenv(ProgressKey::ENVIRONMENT_VARIABLE, OTHER_KEY_HEX, 1);
    Save("p-1.dat", Encrypted(Played(), ProgressKey::Parse(OTHER_KEY_HEX)));
    const auto exported = temp.Path() / "other.dat";
    // The elements of a braced list are evaluated from left to right, so the export has written
    // its file before the import reads it.
    std::vector<Outcome> outcomes = {Run({"show"}), Run({"show", "--json"}),
                                     Run({"export", exported.string()}),
                                     Run({"import", exported.string()})};
    EXPECT_NE(outcomes[0].out.find("main file"), std::string::npos);
    EXPECT_EQ(Progress::Io::Decode(Bytes(exported), ProgressKey::Parse(OTHER_KEY_HEX)), Played());

    ::setenv(ProgressKey::ENVIRONMENT_VARIABLE, "5f4dcc3b5aa765d6-not-hex", 1);
    outcomes.push_back(Run({"show"}));
    EXPECT_EQ(outcomes.back().code, 1);
    // The message names the variable to correct but, as the loop below checks, not the value it
    // holds.
    EXPECT_NE(outcomes.back().error.find("BURROW_PROGRESS_KEY"), std::string::npos);
    for (const Outcome& outcome : outcomes) {
        for (const std::string& text : {outcome.out, outcome.err, outcome.error}) {
            // Both the valid key and the malformed value begin with these 16 characters, so one
            // search covers every run, and a message that quotes just the first half of the key is
            // caught too.
            EXPECT_EQ(text.find("5f4dcc3b5aa765d6"), std::string::npos) << text;
        }
    }

    ::unsetenv(ProgressKey::ENVIRONMENT_VARIABLE);
    // With the variable gone the default key applies again, and the file exported under the other
    // key must be refused.
    const Outcome foreign = Run({"import", exported.string()});
    EXPECT_EQ(foreign.code, 1);
    EXPECT_NE(foreign.error.find("another key"), std::string::npos) << foreign.error;
}

// A run with another key (or none) cannot read the files; its first save keeps them aside
// instead of replacing them, and with the first key again the old record comes back from the
// kept copy through import.
TEST_F(ProgressCommandTest, AChangedKeyLosesNoProgress) {
    const std::string keyA = "0123456789abcdef0123456789abcdef";
    const std::string keyB = "fedcba9876543210fedcba9876543210";
    ::setenv(ProgressKey::ENVIRONMENT_VARIABLE, keyA.c_str(), 1);
    const ProgressFile recordA = Played();
    Save("p-1.dat", Encrypted(recordA, ProgressKey::Parse(keyA)));
    Save("b-1.dat", Bytes(dataDir / "p-1.dat"));

    // The game with key B: it plays from the default record, and its first save keeps both.
    std::vector<std::string> notices;
    {
        Engine::Services services = Engine::Services::Current();
        // The component saves through the current services, so the data folder is pointed at the
        // test directory for this block only.
        services.dataFolder = std::make_shared<Engine::FileDataFolder>(dataDir);
        Engine::ScopedServices scoped(services);
        // Declared after the scoped services and so destroyed before them; the game object never
        // outlives the data folder it uses.
        Engine::Scene scene;
        Game::Persistence::ProgressConfiguration configuration;
        configuration.levelPacks = {{1, 20, 0}};
        auto* game = scene.CreateObject("Progress")
                         ->AddComponent<Progress>(configuration, ProgressKey::Parse(keyB));
        game->SetProblemReporter(
            [&](Tolvik::Progress::ProgressNotice, const std::string& m) { notices.push_back(m); });
        EXPECT_TRUE(game->StartedWithUnreadableFiles());
        // Changes the record so that there is something to save. By the time Quit has returned,
        // both unreadable files have been set aside.
        game->AddCoins(5);
        game->Quit();
        EXPECT_EQ(game->KeptUnreadableFiles().size(), 2u);
    }
    // Two files were kept but the player is told once, with the folder to look in and neither key.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(dataDir.string()), std::string::npos) << notices[0];
    EXPECT_EQ(notices[0].find(keyA), std::string::npos);
    EXPECT_EQ(notices[0].find(keyB), std::string::npos);

    // Key A again: show finds the record of key B's run unreadable, and lists the kept files.
    Outcome outcome = Run({"show"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_NE(outcome.out.find("default record"), std::string::npos) << outcome.out;
    const std::string listed = "Unreadable progress files kept aside";
    ASSERT_NE(outcome.out.find(listed), std::string::npos) << outcome.out;
    std::filesystem::path keptMain;
    // The end of a kept file's name is not known in advance, so the folder is searched by prefix.
    // Every kept file found must also be listed by show with its full path.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("p-1.dat.unreadable-", 0) == 0) {
            keptMain = entry.path();
        }
        if (name.find(".unreadable-") != std::string::npos) {
            EXPECT_NE(outcome.out.find("  " + entry.path().string() + " ("), std::string::npos)
                << outcome.out;
        }
    }
    // Stops the test here if no kept main file was found, since the import below would otherwise
    // run with an empty path.
    ASSERT_FALSE(keptMain.empty());

    outcome = Run({"import", keptMain.string()});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    // Key B's files do not read with key A either: they are kept in their turn.
    EXPECT_NE(outcome.err.find("kept as p-1.dat.unreadable-"), std::string::npos) << outcome.err;
    // Decoded with key A explicitly, because Stored would try the default key.
    EXPECT_EQ(Progress::Io::Decode(Bytes(dataDir / "p-1.dat"), ProgressKey::Parse(keyA)), recordA);
    outcome = Run({"show", "--json"});
    EXPECT_EQ(outcome.out, recordA.ToJson() + "\n");
    EXPECT_NE(outcome.err.find(listed), std::string::npos) << "listed on stderr with --json";
}

// Reset keeps regular files only, by name, and says which; it never follows a symbolic link
// nor copies a FIFO.
TEST_F(ProgressCommandTest, ResetKeepsOnlyRegularFilesAndSaysWhich) {
    Save("p-1.dat", Encrypted(Played()));
    const auto elsewhere = temp.Path() / "elsewhere.dat";
    // Moves the real save out of the data folder and puts a link in its place, so that following
    // the link would show up either as an .old copy or as a change to the target.
    std::filesystem::rename(dataDir / "p-1.dat", elsewhere);
    const auto target = Bytes(elsewhere);
    std::filesystem::create_symlink(elsewhere, dataDir / "p-1.dat");
    // Opening a FIFO for reading normally waits for a writer, so a reset that tried to copy this
    // one would hang.
    ASSERT_EQ(::mkfifo((dataDir / "b-1.dat").c_str(), 0600), 0);

    Outcome outcome = Run({"reset"}, "yes\n");
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_EQ(outcome.out.find("kept as"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("; p-1.dat is a symbolic link (not followed) and was not kept; "
                               "b-1.dat is not a regular file and was not kept\n"),
              std::string::npos)
        << outcome.out;
    EXPECT_FALSE(std::filesystem::exists(dataDir / "p-1.dat.old"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "b-1.dat.old"));
    EXPECT_EQ(Bytes(elsewhere), target) << "the link's target is untouched";
    // The link itself has been replaced by a regular file holding the new record; writing through
    // it would have overwritten the target.
    EXPECT_FALSE(std::filesystem::is_symlink(dataDir / "p-1.dat"));
    EXPECT_EQ(Stored("p-1.dat").coins, 0);
    EXPECT_EQ(Stored("b-1.dat").coins, 0);

    // Only the main file: only it is named.
    Save("p-1.dat", Encrypted(Played()));
    // With no backup present, the line break straight after p-1.dat.old in the expected text
    // proves that no second name is listed.
    std::filesystem::remove(dataDir / "b-1.dat");
    outcome = Run({"reset", "--yes"});
    ASSERT_EQ(outcome.code, 0) << outcome.error;
    EXPECT_NE(outcome.out.find("; the old files are kept as p-1.dat.old\n"), std::string::npos)
        << outcome.out;
    EXPECT_EQ(Progress::Io::Decode(Bytes(dataDir / "p-1.dat.old"), ProgressKey::Default()),
              Played());
}

// Covers no subcommand, an unknown one, too few and too many paths, and an option that belongs to
// a different subcommand. Code 2 is what Run assigns to a UsageError.
TEST_F(ProgressCommandTest, CommandLineMistakesAreUsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"frob"},
                                               {"export"},
                                               {"import", "a", "b"},
                                               {"show", "--yes"},
                                               {"reset", "--json"}}) {
        EXPECT_EQ(Run(args).code, 2) << (args.empty() ? "" : args[0]);
    }
}

}  // namespace
