// A level file played through the game scene, as `burrow replay FILE` plays it: whatever the
// file holds, the tool either plays the level's own solution to the end or refuses the file
// with one UsageError; nothing else escapes, and nothing crashes on the way.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/Cli.h"
#include "app/ReplayCommand.h"

namespace {

std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path folder =
            base / ("burrow-fuzz-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "level";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    std::ostringstream out;
    try {
        const int code = App::RunReplay({File().string(), "--json"}, options, out);
        Fuzz::Check(code == 0, "a played level exits with 0");
    } catch (const App::UsageError&) {
    }
    return 0;
}
