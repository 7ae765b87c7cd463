#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// The resource folder: --data-dir, or the search beside the executable. A folder that cannot
// be found is a UsageError listing the places tried.
std::filesystem::path ResourceRoot(const GlobalOptions& options);

}  // namespace App
