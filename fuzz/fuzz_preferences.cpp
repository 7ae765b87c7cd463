// The preferences file: whatever it holds, opening the store never throws; it holds what
// Parse reads (nothing for a damaged file), and after a save the file reads back the same
// settings.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "platform/FilePreferenceStore.h"

using Engine::FilePreferenceStore;

namespace {

// A folder of this process's own, in memory where the machine has one, so saves are cheap.
std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path folder =
            base / ("burrow-fuzz-preferences-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / FilePreferenceStore::FILE_NAME;
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::map<std::string, FilePreferenceStore::Value> parsed;
    try {
        parsed = FilePreferenceStore::Parse(text);
    } catch (const std::invalid_argument&) {
    }
    FilePreferenceStore store(File());
    Fuzz::Check(store.Values() == parsed, "the store holds what the file says");
    store.Save();
    const FilePreferenceStore reopened(File());
    Fuzz::Check(reopened.Values() == parsed, "saved settings read back the same");
    return 0;
}
