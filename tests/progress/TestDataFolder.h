#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace Burrow::Testing {

// A data folder in memory that can be told to fail or to hold the writer at its next
// write, and that logs every write. Thread-safe: the progress writer uses it from its
// own thread.
class TestDataFolder : public Engine::DataFolder {
  public:
    struct Write {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    bool Exists(const std::string& name) const override {
        std::lock_guard lock(mutex);
        return files.count(name) != 0;
    }
    std::vector<std::uint8_t> ReadAll(const std::string& name) const override {
        std::lock_guard lock(mutex);
        const auto found = files.find(name);
        if (found == files.end()) {
            throw std::runtime_error("No such file: " + name);
        }
        return found->second;
    }
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !holdWrites; });
        if (failWrites) {
            throw std::runtime_error("No space left on device: " + name);
        }
        files[name] = bytes;
        writes.push_back({name, bytes});
    }
    void Copy(const std::string& from, const std::string& to) override {
        std::lock_guard lock(mutex);
        if (failCopies) {
            throw std::runtime_error("Permission denied: " + to);
        }
        files.at(from);
        files[to] = files[from];
    }
    void Remove(const std::string& name) override {
        std::lock_guard lock(mutex);
        files.erase(name);
    }
    void Rename(const std::string& from, const std::string& to) override {
        std::lock_guard lock(mutex);
        if (failRenames) {
            throw std::runtime_error("Read-only file system: " + from);
        }
        files[to] = files.at(from);
        files.erase(from);
    }
    std::string Describe() const override { return ""; }

    // Direct access for tests, outside the writer.
    void Put(const std::string& name, std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(mutex);
        files[name] = std::move(bytes);
    }
    std::vector<Write> Writes() const {
        std::lock_guard lock(mutex);
        return writes;
    }
    void SetFailures(bool writes, bool copies, bool renames = false) {
        std::lock_guard lock(mutex);
        failWrites = writes;
        failCopies = copies;
        failRenames = renames;
    }
    std::map<std::string, std::vector<std::uint8_t>> Files() const {
        std::lock_guard lock(mutex);
        return files;
    }
    // While held, WriteAll waits: the writer is stuck on its current snapshot.
    void HoldWrites(bool hold) {
        {
            std::lock_guard lock(mutex);
            holdWrites = hold;
        }
        changed.notify_all();
    }

  private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool holdWrites = false;
    bool failWrites = false;   // WriteAll throws, as on a full disk
    bool failCopies = false;   // Copy throws
    bool failRenames = false;  // Rename throws
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<Write> writes;
};

}  // namespace Burrow::Testing
