#pragma once

#include <filesystem>

namespace Engine {

// The app's folder below an XDG base directory: $<variable>/burrow when the variable
// holds an absolute path, otherwise $HOME/<fallback>/burrow. Throws
// std::runtime_error when neither is usable.
std::filesystem::path XdgAppDirectory(const char* variable, const char* fallback);

}  // namespace Engine
