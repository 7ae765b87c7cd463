/*
 * Builds the app's folder path from the environment, the named variable first and HOME second,
 * without creating the folder or checking that it exists.
 */
#include "platform/XdgPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

std::filesystem::path XdgAppDirectory(const char* variable, const char* fallback) {
    const char* base = std::getenv(variable);
    // Relative values are invalid by the XDG rules and are ignored.
    if (base != nullptr && base[0] != '\0' && std::filesystem::path(base).is_absolute()) {
        return std::filesystem::path(base) / "burrow";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since the result would otherwise be relative to the working
    // directory.
    if (home == nullptr || home[0] == '\0') {
        throw std::runtime_error(std::string("Cannot locate the home folder for ") + variable +
                                 ": HOME is not set");
    }
    return std::filesystem::path(home) / fallback / "burrow";
}

}  // namespace Engine
