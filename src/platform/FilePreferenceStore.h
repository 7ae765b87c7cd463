#pragma once

#include <filesystem>
#include <string>

#include "platform/MemoryPreferenceStore.h"

namespace Engine {

// Settings saved as one JSON object ({"key": 1, "other": "text"}) in a file. A
// missing or unreadable file starts empty; Save replaces the file atomically.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr const char* FILE_NAME = "preferences.json";

    explicit FilePreferenceStore(std::filesystem::path file);
    // The player's file: $XDG_CONFIG_HOME/burrow/preferences.json (~/.config/burrow/...).
    static std::filesystem::path DefaultFile();

    void Save() override;
    const std::filesystem::path& File() const { return file; }

    // The settings in a JSON text; throws std::invalid_argument when it is not an object.
    static std::map<std::string, Value> Parse(const std::string& text);

  private:
    std::filesystem::path file;
};

}  // namespace Engine
