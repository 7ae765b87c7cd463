/*
 * Loads settings from a JSON object into the inherited `values` map and writes the whole map back.
 * Parse keeps strings and whole numbers that fit an int; whatever it drops is gone from the file
 * after the next Save.
 */
#include "platform/FilePreferenceStore.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"
#include "platform/BoundedJson.h"
#include "platform/FileDataFolder.h"
#include "platform/XdgPaths.h"

namespace Engine {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file(std::move(file)) {
    std::string text;
    try {
        // The parameter `file` has been moved from, so the member is read.
        text = ReadBoundedText(this->file, SAVE_FILE_CAP);
    } catch (const BoundedFileError&) {
        // Missing, not a file or too large: the defaults, and the next Save replaces it.
        return;
    }
    try {
        values = Parse(text);
    } catch (const std::invalid_argument&) {
        // A damaged settings file gives the defaults; the next Save replaces it.
    }
}

std::filesystem::path FilePreferenceStore::DefaultFile() {
    return XdgAppDirectory("XDG_CONFIG_HOME", ".config") / FILE_NAME;
}

std::map<std::string, MemoryPreferenceStore::Value> FilePreferenceStore::Parse(
    const std::string& text) {
    nlohmann::json document;
    try {
        document = ParseBoundedJson(text);
    } catch (const std::exception&) {
        // Parser failures join the check below, so callers see them as std::invalid_argument.
        document = nlohmann::json::value_t::discarded;
    }
    if (document.is_discarded() || !document.is_object()) {
        throw std::invalid_argument("Preferences are not a JSON object: " + text.substr(0, 40));
    }
    std::map<std::string, Value> result;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            // Large unsigned values are tested before the signed copy is used:
            // 18446744073709551615 would turn into -1 there and pass the range check below.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                continue;
            }
            // Numbers outside int are dropped, not clamped.
            if (number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max()) {
                result[key] = static_cast<int>(number);
            }
        } else if (value.is_string()) {
            result[key] = value.get<std::string>();
        }
        // Anything else is not a setting we wrote; it is dropped.
    }
    return result;
}

void FilePreferenceStore::Save() {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // dump throws on strings that are not valid UTF-8, which happens before the old file is
    // touched.
    const std::string text = document.dump(2) + "\n";
    WriteFileAtomically(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    // Not reached when the write throws.
    MemoryPreferenceStore::Save();
}

}  // namespace Engine
