/*
 * Reads text resources by relative path, from a folder on disk or from a map in memory, and picks
 * the folder to use. Both readers answer nullopt for a resource that does not exist, while a disk
 * file that exists but fails to read throws.
 */
#include "platform/DirectoryResourceFolder.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/BoundedFile.h"

namespace Engine {

DirectoryResourceFolder::DirectoryResourceFolder(std::filesystem::path root)
    : root(std::move(root)) {}

std::optional<std::string> DirectoryResourceFolder::ReadText(const std::string& path) const {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    // Parts are compared whole: "a/../b" is refused even though it stays inside the root, while
    // "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    const std::filesystem::path full = root / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) {
        return std::nullopt;
    }
    try {
        return ReadBoundedText(full, ASSET_FILE_CAP);
    } catch (const BoundedFileError& error) {
        if (error.GetReason() == BoundedFileError::Reason::MISSING) {
            return std::nullopt;  // removed since the check
        }
        // Other failures reach the caller, so a resource that exists but cannot be read is not
        // mistaken for an absent one.
        throw;
    }
}

std::optional<std::string> MemoryResourceFolder::ReadText(const std::string& path) const {
    auto it = texts.find(path);
    if (it == texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::filesystem::path FindResourceFolder(const std::optional<std::filesystem::path>& dataDirOption,
                                         const std::filesystem::path& exeDir) {
    std::vector<std::filesystem::path> candidates;
    if (dataDirOption) {
        // A folder the user named is the only one to use.
        candidates.push_back(*dataDirOption);
    } else {
        candidates.push_back(exeDir / "assets");
        // With exeDir /usr/bin this normalizes to /usr/share/burrow/assets.
        candidates.push_back(exeDir / ".." / "share" / "burrow" / "assets");
#ifdef BURROW_SOURCE_ASSETS
        candidates.emplace_back(BURROW_SOURCE_ASSETS);
#endif
    }
    std::string tried;
    for (const std::filesystem::path& candidate : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent and the search
        // goes on.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.lexically_normal();
        }
        tried += (tried.empty() ? "" : ", ") + candidate.lexically_normal().string();
    }
    throw std::runtime_error("No resource folder found, tried: " + tried);
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    // The link holds the executable's full path, whatever the working directory is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("Cannot locate the executable: /proc/self/exe: " +
                                 error.message());
    }
    return exe.parent_path();
}

}  // namespace Engine
