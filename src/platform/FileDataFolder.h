#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace Engine {

// The app's private data folder on disk, made when first written. Writes go to a
// temporary file in the same folder, are flushed to disk and renamed over the
// target, and the folder is flushed too, so a killed process leaves the old file or
// the new one, never a mix. Names must be plain file names (no folders, not "." or "..").
class FileDataFolder : public DataFolder {
  public:
    explicit FileDataFolder(std::filesystem::path directory);
    // The player's folder: $XDG_DATA_HOME/burrow/ (~/.local/share/burrow/).
    static std::filesystem::path DefaultDirectory();

    bool Exists(const std::string& name) const override;
    std::vector<std::uint8_t> ReadAll(const std::string& name) const override;
    void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    void Copy(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    // Keeps the file open (O_APPEND); made, with the folder, when missing.
    std::unique_ptr<AppendFile> OpenAppend(const std::string& name) override;
    std::string Describe() const override { return directory.string(); }

    const std::filesystem::path& Directory() const { return directory; }

  private:
    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path directory;
};

// Writes bytes to a file atomically: temporary file in the same folder, fsync,
// rename over the target, fsync of the folder. Throws std::runtime_error on failure.
void WriteFileAtomically(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace Engine
