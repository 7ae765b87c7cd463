#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "board/LevelId.h"
#include "platform/Services.h"

namespace App {

// A command line the user got wrong: printed as one line, exit code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Options that every command understands, taken out of the argument list.
struct GlobalOptions {
    std::string dataDir;  // --data-dir: the resource folder to use instead of the search
};

using CommandFunction = int (*)(const std::vector<std::string>& args, const GlobalOptions& options);

struct Command {
    const char* name;
    const char* synopsis;
    CommandFunction run;
};

// The value after an option such as --moves; throws UsageError when it is missing.
std::string TakeValue(const std::vector<std::string>& args, std::size_t& i);

// A whole number in plain decimal digits (no sign, no blanks) that fits T; nullopt otherwise.
template <class T>
std::optional<T> ParseDigits(std::string_view text) {
    // from_chars takes a leading minus for signed types; these numbers never carry a sign.
    if (text.empty() || text.front() == '-') {
        return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// "P-L": two whole numbers in plain decimal digits; nullopt for anything else (a path, say).
std::optional<Tolvik::Levels::Core::LevelId> ParseLevelId(std::string_view text);

// The value of --seed; UsageError when it is not a whole number that fits 64 bits.
std::uint64_t ParseSeed(const std::string& value);

// The resource folder: --data-dir, or the search beside the executable. A folder that cannot
// be found is a UsageError listing the places tried.
std::filesystem::path ResourceRoot(const GlobalOptions& options);

// What a tool runs on: the system clock, a random source from `seed`, `resources`, and saves
// and settings in memory only, so that the player's files are never touched.
Engine::Services ToolServices(std::shared_ptr<Engine::ResourceFolder> resources,
                              std::uint64_t seed);

}  // namespace App
