#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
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
#include "progress/BlockingQueue.h"
#include "progress/Duplicable.h"
#include "progress/ProgressKey.h"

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

    ProgressFileIo(std::shared_ptr<Engine::DataFolder> folder, std::string mainFilePath,
                   std::string backupFilePath,
                   const ProgressKey::Bytes& key = ProgressKey::Configured())
        : folder(std::move(folder)),
          mainFilePath(std::move(mainFilePath)),
          backupFilePath(std::move(backupFilePath)),
          key(key),
          writeThread([this] { PerformAsynchronousWrites(); }) {}

    ~ProgressFileIo() { Quit(); }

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

    // The copy is made here, on the caller's thread, so later changes of the live
    // record do not reach this write.
    void WriteFileAsynchronously(const T& progressFile) {
        if (quit) {
            throw std::logic_error("Progress writer has already quit");
        }
        writeQueue.Put(std::optional<T>(progressFile.Copy()));
    }

    void WriteFile(const std::string& filePath, const T& progressFile) const {
        folder->WriteAll(filePath, Encode(progressFile, key));
    }

    // Queues the end marker behind every snapshot and waits until all are written.
    void Quit() {
        if (quit.exchange(true)) {
            return;
        }
        writeQueue.Put(std::nullopt);
        writeThread.join();
    }

    // Waits until every snapshot queued so far has been written or has failed.
    void Flush() { writeQueue.Join(); }

    std::uint64_t CompletedWrites() const { return completedWrites; }
    std::uint64_t FailedWrites() const { return failedWrites; }
    // The message of the most recent failed write; empty when none failed.
    std::string LastError() const {
        std::lock_guard lock(errorMutex);
        return lastError;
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
    void PerformAsynchronousWrites() {
        for (;;) {
            std::optional<T> entry = writeQueue.Take();
            if (!entry) {
                writeQueue.TaskDone();
                return;
            }
            try {
                WriteFile(mainFilePath, *entry);
                folder->Copy(mainFilePath, backupFilePath);
                ++completedWrites;
            } catch (const std::exception& e) {
                RecordFailure(e.what());
            } catch (...) {
                RecordFailure("unknown error");
            }
            writeQueue.TaskDone();
        }
    }

    void RecordFailure(std::string message) {
        {
            std::lock_guard lock(errorMutex);
            lastError = std::move(message);
        }
        ++failedWrites;
    }

    std::shared_ptr<Engine::DataFolder> folder;
    std::string mainFilePath;
    std::string backupFilePath;
    ProgressKey::Bytes key;
    BlockingQueue<std::optional<T>> writeQueue;
    std::atomic<bool> quit = false;
    std::atomic<std::uint64_t> completedWrites = 0;
    std::atomic<std::uint64_t> failedWrites = 0;
    mutable std::mutex errorMutex;
    std::string lastError;
    // Last, so that everything the writer touches exists before it starts.
    std::thread writeThread;
};

}  // namespace Tolvik::Progress
