#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileDataFolder.h"
#include "progress/Progress.h"
#include "progress/crash/CrashRecord.h"

extern char** environ;

namespace {

using Burrow::Testing::CrashRecord;
using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Tolvik::Progress::ProgressKey;

struct HelperRun {
    std::string output;  // everything the helper wrote before it died
    int status = 0;
};

// How long one save takes on this machine, learnt as the test goes, so that the kills
// fall inside saves on a fast disk and on a slow one alike.
struct SaveTiming {
    double microseconds = 2000.0;
    void Learn(std::chrono::microseconds elapsed, int saves) {
        if (saves > 0) {
            microseconds =
                0.8 * microseconds + 0.2 * (elapsed.count() / static_cast<double>(saves));
        }
    }
};

// Reads what the helper wrote until it holds `lines` lines, or until 10 s of silence.
void ReadLines(int fd, std::string& output, std::size_t lines) {
    char buffer[4096];
    while (static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n')) < lines) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 10'000) != 1) {
            return;  // a helper that hangs is killed and reported by the caller
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return;
        }
        output.append(buffer, static_cast<std::size_t>(n));
    }
}

// Starts the helper on dir, waits for its "ready" line and for a few saves, then
// kills it with SIGKILL at a random moment within the next save.
HelperRun SpawnAndKill(const std::filesystem::path& dir, std::mt19937& random, SaveTiming& timing) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string helper = BURROW_CRASH_HELPER;
    const std::string dirText = dir.string();
    char* argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(dirText.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + helper);
    }

    HelperRun run;
    ReadLines(pipeFds[0], run.output, 1);
    const int saves = std::uniform_int_distribution<int>(0, 2)(random);
    const auto start = std::chrono::steady_clock::now();
    ReadLines(pipeFds[0], run.output, 1 + static_cast<std::size_t>(saves));
    timing.Learn(std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - start),
                 saves);
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(
        std::uniform_real_distribution<double>(0.0, 1.2 * timing.microseconds)(random))));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    return run;
}

// A file that exists must hold a whole record; nullopt only when it does not exist.
std::optional<ProgressFile> Read(Engine::DataFolder& folder, const std::string& name) {
    if (!folder.Exists(name)) {
        return std::nullopt;
    }
    try {
        return Progress::Io::Decode(folder.ReadAll(name), ProgressKey::Configured());
    } catch (const std::exception& e) {
        ADD_FAILURE() << name << " is damaged: " << e.what();
        return std::nullopt;
    }
}

int KillCount() {
    const char* text = std::getenv("BURROW_CRASH_KILLS");
    return text ? std::atoi(text) : 200;
}

// A writer killed at any moment leaves a record that was saved, never older than
// the last save that completed, in both files.
TEST(ProgressCrash, KilledWriterNeverLosesOrMixesARecord) {
    const std::filesystem::path dir =
        std::filesystem::path(BURROW_BINARY_DIR) / "progress-crash-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::FileDataFolder folder(dir);

    std::mt19937 random(20240611u);
    SaveTiming timing;
    int confirmed = 0;    // coins of the main file after the last kill
    int backupCoins = 0;  // coins of the backup after the last kill
    int inFlightLanded = 0;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const HelperRun run = SpawnAndKill(dir, random, timing);
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "helper ended by itself: " << run.output;

        std::istringstream lines(run.output);
        std::string word;
        ASSERT_TRUE(lines >> word) << "no output";
        ASSERT_EQ(word, "ready") << run.output;
        int started = -1;
        lines >> started;
        EXPECT_EQ(started, confirmed) << "the helper read another record than the last one";
        int lastReported = started;
        for (int coins; lines >> coins;) {
            ASSERT_EQ(coins, lastReported + 1) << run.output;
            lastReported = coins;
        }

        const std::optional<ProgressFile> main = Read(folder, Progress::MAIN_FILE_NAME);
        const std::optional<ProgressFile> backup = Read(folder, Progress::BACKUP_FILE_NAME);
        if (!main) {
            ASSERT_EQ(lastReported, 0) << "no main file after a save was reported written";
            ASSERT_FALSE(backup.has_value());
            continue;
        }
        const int coins = main->coins;
        EXPECT_EQ(*main, CrashRecord(coins)) << "a mix of two records";
        // The save under way when the helper died may or may not have landed.
        ASSERT_TRUE(coins == lastReported || coins == lastReported + 1)
            << coins << " after save " << lastReported << " was reported written";
        if (backup) {
            EXPECT_EQ(*backup, CrashRecord(backup->coins)) << "a mix of two records";
            EXPECT_LE(backup->coins, coins);
            EXPECT_GE(backup->coins, backupCoins) << "the backup went back in time";
            if (lastReported > started) {
                EXPECT_GE(backup->coins, lastReported) << "a reported save missed the backup";
            }
            backupCoins = backup->coins;
        } else {
            EXPECT_EQ(coins, 1) << "only the very first save can be without a backup";
        }
        inFlightLanded += coins == lastReported + 1 ? 1 : 0;
        confirmed = coins;
    }
    EXPECT_GT(confirmed, 0) << "the helper never got a save written";
    RecordProperty("kills", kills);
    RecordProperty("savesWritten", confirmed);
    RecordProperty("unreportedSavesThatLanded", inFlightLanded);
    RecordProperty("microsecondsPerSave", static_cast<int>(timing.microseconds));
    std::filesystem::remove_all(dir);
}

}  // namespace
