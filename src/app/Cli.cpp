#include "app/Cli.h"

#include <optional>

#include "platform/DirectoryResourceFolder.h"

namespace App {

std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) {
        throw UsageError("option " + args[i] + " needs a value");
    }
    return args[++i];
}

std::filesystem::path ResourceRoot(const GlobalOptions& options) {
    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) {
        dataDir = options.dataDir;
    }
    try {
        return Engine::FindResourceFolder(dataDir, Engine::ExecutableDirectory());
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

}  // namespace App
