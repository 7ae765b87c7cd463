#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace Engine {

// A data folder in memory, so tools never touch the player's files.
class MemoryDataFolder : public DataFolder {
  public:
    bool Exists(const std::string& name) const override;
    std::vector<std::uint8_t> ReadAll(const std::string& name) const override;
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    void Copy(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::string Describe() const override { return ""; }

    const std::map<std::string, std::vector<std::uint8_t>>& Files() const { return files; }

  private:
    std::map<std::string, std::vector<std::uint8_t>> files;
};

}  // namespace Engine
