#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace Engine {

// A data folder in memory, so tools never touch the player's files. Thread-safe:
// the progress writer uses it from its own thread.
class MemoryDataFolder : public DataFolder {
  public:
    bool Exists(const std::string& name) const override;
    std::vector<std::uint8_t> ReadAll(const std::string& name) const override;
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    void Copy(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::unique_ptr<AppendFile> OpenAppend(const std::string& name) override;
    std::string Describe() const override { return ""; }

    // A copy of every file by name.
    std::map<std::string, std::vector<std::uint8_t>> Files() const;

  private:
    mutable std::mutex mutex;
    std::map<std::string, std::vector<std::uint8_t>> files;
};

}  // namespace Engine
