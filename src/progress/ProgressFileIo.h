// The encrypted progress files: read once at start, written by a thread of their own.
#pragma once

#include <atomic>
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Services.h"
#include "progress/AesEncryptor.h"
#include "progress/Duplicable.h"
#include "progress/ProgressKey.h"
#include "progress/ProgressNotice.h"

namespace Tolvik::Progress {

// A record with a JSON text form: ToJson() writes it, FromJson() parses it and
// throws on anything that is not the record.
template <class T>
concept JsonRecord = requires(const T& t, std::string_view text) {
    { t.ToJson() } -> std::convertible_to<std::string>;
    { T::FromJson(text) } -> std::same_as<T>;
};

// Which of the two files a read used.
enum class ReadSource { MAIN, BACKUP, NONE };

// Stores snapshots of a record in an encrypted main file and a backup copy of it,
// written on a thread of its own, and reads them back once at start.
//
// A save costs the caller a copy of the record and one pointer swap: the snapshot goes into a
// slot that holds only the newest one, and nobody is woken. The writer looks at the slot once
// every poll interval, so a burst of saves is written once, with the newest record, and the
// main thread never makes a kernel call to save. (Waking the writer at each save, or at the end
// of each frame, would cost the main thread a futex call of 10 to 40 microseconds whenever the
// writer sleeps, which is nearly always; the poll costs the writer a few microseconds fifty
// times a second.) Flush and Quit do wake it, and Quit writes what the slot holds last.
//
// The data folder replaces files atomically, so a write cut short leaves the old
// main file; the backup is refreshed only from a main file that was written
// completely. A failed write is counted, and the writer goes on with the next
// snapshot.
template <class T>
requires Data::Core::Duplicable<T> && JsonRecord<T>
class ProgressFileIo {
  public:
    struct ReadResult {
        std::optional<T> record;
        ReadSource source = ReadSource::NONE;
    };
    using Reporter = std::function<void(ProgressNotice, const std::string&)>;

    // How long a snapshot may wait in the slot before the writer takes it.
    static constexpr std::chrono::milliseconds POLL_INTERVAL{20};
    // Marks the name of a file kept aside because it could not be read.
    static constexpr const char* UNREADABLE_MARK = ".unreadable-";

    ProgressFileIo(std::shared_ptr<Engine::DataFolder> folder, std::string mainFilePath,
                   std::string backupFilePath,
                   const ProgressKey::Bytes& key = ProgressKey::Configured(),
                   std::chrono::milliseconds pollInterval = POLL_INTERVAL)
        : folder(std::move(folder)),
          mainFilePath(std::move(mainFilePath)),
          backupFilePath(std::move(backupFilePath)),
          key(key),
          pollInterval(pollInterval),
          reporter(ReportOnStandardError),
          writeThread([this] { PerformAsynchronousWrites(); }) {}

    ~ProgressFileIo() {
        Quit();
        delete slot.exchange(nullptr);
    }

    ProgressFileIo(const ProgressFileIo&) = delete;
    ProgressFileIo& operator=(const ProgressFileIo&) = delete;

    // Main file, then backup; any error on a path moves on to the next one.
    std::optional<T> ReadFileSynchronously() const { return ReadWithSource().record; }

    ReadResult ReadWithSource() const {
        for (const auto& [path, source] : {std::pair{&mainFilePath, ReadSource::MAIN},
                                           std::pair{&backupFilePath, ReadSource::BACKUP}}) {
            try {
                if (!folder->Exists(*path)) {
                    continue;
                }
                return {Decode(folder->ReadAll(*path), key), source};
            } catch (const std::exception&) {
                // A damaged or foreign file reads as missing; the next path may hold the record.
            }
        }
        return {};
    }

    // For a start at which neither file read: the files that exist then are renamed to
    // <name>.unreadable-<suffix> by the writer, before its first write replaces them, so that a
    // changed key or a damaged disk costs no progress for good. Answers whether any exists.
    bool KeepUnreadableFilesBeforeFirstWrite(const std::string& suffix) {
        std::vector<std::string> names;
        for (const std::string* path : {&mainFilePath, &backupFilePath}) {
            if (folder->Exists(*path)) {
                names.push_back(*path);
            }
        }
        std::lock_guard lock(noticeMutex);
        unreadable = std::move(names);
        unreadableSuffix = suffix;
        return !unreadable.empty();
    }

    // Takes back an earlier KeepUnreadableFilesBeforeFirstWrite that the writer has not acted on.
    void ForgetUnreadableFiles() {
        std::lock_guard lock(noticeMutex);
        unreadable.clear();
    }

    // The copy is made here, on the caller's thread, so later changes of the live
    // record do not reach this write. A snapshot still waiting in the slot is replaced.
    void WriteFileAsynchronously(const T& progressFile) {
        if (quit) {
            throw std::logic_error("Progress writer has already quit");
        }
        auto* next = new Snapshot{progressFile.Copy(), ++requested};
        delete slot.exchange(next, std::memory_order_acq_rel);
    }

    void WriteFile(const std::string& filePath, const T& progressFile) const {
        folder->WriteAll(filePath, Encode(progressFile, key));
    }

    // Wakes the writer for the newest snapshot and waits until it has ended.
    void Quit() {
        if (quit.exchange(true)) {
            return;
        }
        {
            std::lock_guard lock(wakeMutex);
            quitRequested = true;
        }
        wake.notify_one();
        writeThread.join();
    }

    // Wakes the writer and waits until every snapshot saved so far has been written (or its
    // write has failed), or replaced by a newer one that was.
    void Flush() {
        const std::uint64_t target = requested;
        std::unique_lock lock(wakeMutex);
        urgent = true;
        wake.notify_one();
        written.wait(lock, [&] { return handled >= target || writerEnded; });
    }

    // SaveFile calls made so far.
    std::uint64_t RequestedSaves() const { return requested; }
    // Writes of both files done, and writes that failed.
    std::uint64_t CompletedWrites() const { return completedWrites; }
    std::uint64_t FailedWrites() const { return failedWrites; }
    // Whether the most recent write failed: what the game's exit status tells.
    bool LastWriteFailed() const { return lastWriteFailed; }
    // The message of the most recent failed write; empty when none failed.
    std::string LastError() const {
        std::lock_guard lock(noticeMutex);
        return lastError;
    }
    // The names the unreadable files were kept under, once the writer has moved them.
    std::vector<std::string> KeptFiles() const {
        std::lock_guard lock(noticeMutex);
        return kept;
    }
    // Who hears of the notices: standard error unless replaced, nobody when empty. Called on
    // the writer thread.
    void SetReporter(Reporter next) {
        std::lock_guard lock(noticeMutex);
        reporter = std::move(next);
    }

    const std::string& MainFilePath() const { return mainFilePath; }
    const std::string& BackupFilePath() const { return backupFilePath; }

    // The file layout: a fresh initialisation vector, then the ciphertext of the
    // record's compact JSON.
    static std::vector<std::uint8_t> Encode(const T& record, const ProgressKey::Bytes& key) {
        return Cryptography::AesEncryptor::EncryptString(record.ToJson(), key);
    }
    static T Decode(const std::vector<std::uint8_t>& bytes, const ProgressKey::Bytes& key) {
        return T::FromJson(Cryptography::AesEncryptor::DecryptString(bytes, key));
    }

  private:
    struct Snapshot {
        T record;
        std::uint64_t number;  // of the save that made it
    };

    void PerformAsynchronousWrites() {
        for (;;) {
            bool ending = false;
            {
                std::unique_lock lock(wakeMutex);
                wake.wait_for(lock, pollInterval, [this] { return urgent || quitRequested; });
                urgent = false;
                ending = quitRequested;
            }
            if (Snapshot* taken = slot.exchange(nullptr, std::memory_order_acq_rel)) {
                Write(taken->record);
                const std::uint64_t number = taken->number;
                delete taken;
                {
                    std::lock_guard lock(wakeMutex);
                    handled = number;
                }
                written.notify_all();
            }
            // Quit comes after the last save, so the slot was emptied above.
            if (ending) {
                {
                    std::lock_guard lock(wakeMutex);
                    writerEnded = true;
                }
                written.notify_all();
                return;
            }
        }
    }

    void Write(const T& record) {
        try {
            KeepUnreadableFiles();
            WriteFile(mainFilePath, record);
            folder->Copy(mainFilePath, backupFilePath);
            ++completedWrites;
            lastWriteFailed = false;
        } catch (const std::exception& e) {
            RecordFailure(e.what());
        } catch (...) {
            RecordFailure("unknown error");
        }
    }

    // Renames the files that did not read, under names no other file has. A rename that fails
    // fails this write, so that nothing replaces a file that was not kept.
    void KeepUnreadableFiles() {
        std::unique_lock lock(noticeMutex);
        if (unreadable.empty()) {
            return;
        }
        std::vector<std::string> names = unreadable;
        const std::string suffix = unreadableSuffix;
        lock.unlock();

        std::vector<std::string> moved;
        for (const std::string& name : names) {
            if (!folder->Exists(name)) {
                continue;
            }
            std::string target = name + UNREADABLE_MARK + suffix;
            for (int n = 2; folder->Exists(target); ++n) {
                target = name + UNREADABLE_MARK + suffix + "-" + std::to_string(n);
            }
            folder->Rename(name, target);
            moved.push_back(target);
        }

        lock.lock();
        unreadable.clear();
        kept.insert(kept.end(), moved.begin(), moved.end());
        if (moved.empty() || !reporter) {
            return;
        }
        std::string list;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            list += (i == 0 ? "" : " and ") + moved[i];
        }
        const std::string where = folder->Describe();
        reporter(ProgressNotice::KEPT_UNREADABLE_FILES,
                 "the progress files in " + (where.empty() ? "the data folder" : where) +
                     " could not be read (damaged, or written with another " +
                     ProgressKey::ENVIRONMENT_VARIABLE + "); kept as " + list +
                     ", and play starts afresh");
    }

    void RecordFailure(std::string message) {
        lastWriteFailed = true;
        std::lock_guard lock(noticeMutex);
        lastError = message;
        if (failedWrites++ == 0 && reporter) {
            reporter(ProgressNotice::SAVE_FAILED, "progress not saved: " + message);
        }
    }

    std::shared_ptr<Engine::DataFolder> folder;
    std::string mainFilePath;
    std::string backupFilePath;
    ProgressKey::Bytes key;
    std::chrono::milliseconds pollInterval;

    // The newest snapshot not yet taken by the writer; the only object both threads touch
    // in a save.
    std::atomic<Snapshot*> slot = nullptr;
    std::uint64_t requested = 0;  // main thread only
    std::atomic<bool> quit = false;

    // The writer's wake-ups and what it reports back; never taken by a save.
    std::mutex wakeMutex;
    std::condition_variable wake;
    std::condition_variable written;
    bool urgent = false;
    bool quitRequested = false;
    bool writerEnded = false;
    std::uint64_t handled = 0;  // the number of the newest snapshot written or failed

    std::atomic<std::uint64_t> completedWrites = 0;
    std::atomic<std::uint64_t> failedWrites = 0;
    std::atomic<bool> lastWriteFailed = false;
    mutable std::mutex noticeMutex;
    std::string lastError;
    std::vector<std::string> unreadable;  // names to keep aside before the first write
    std::string unreadableSuffix;
    std::vector<std::string> kept;
    Reporter reporter;
    // Last, so that everything the writer touches exists before it starts.
    std::thread writeThread;
};

}  // namespace Tolvik::Progress
