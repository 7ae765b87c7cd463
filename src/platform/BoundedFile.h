// The one reader of files that come from outside the program: regular files only, each kind
// with a cap on its size, so that a huge, endless or blocking file cannot stall or exhaust us.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// What one kind of file may hold at most.
struct FileCap {
    std::size_t bytes;
    const char* kind;  // "save file", "level file": for messages
};

// Saves, exports and preferences.
inline constexpr FileCap SAVE_FILE_CAP{std::size_t{1} << 20, "save file"};
// The event log; it rotates at 1 MiB, and twice that leaves room for two games writing at once.
inline constexpr FileCap EVENT_LOG_CAP{std::size_t{2} << 20, "log file"};
// Level files and asset records.
inline constexpr FileCap ASSET_FILE_CAP{std::size_t{4} << 20, "level or asset file"};

// A file that the bounded reader refuses. The message is one line naming the file.
class BoundedFileError : public std::runtime_error {
  public:
    enum class Reason { MISSING, NOT_REGULAR, TOO_LARGE, UNREADABLE };

    BoundedFileError(Reason reason, const std::string& path, const std::string& problem)
        : std::runtime_error(path + ": " + problem), reason(reason), problem(problem) {}

    Reason GetReason() const { return reason; }
    // The message without the path in front.
    const std::string& Problem() const { return problem; }

  private:
    Reason reason;
    std::string problem;
};

// The whole file at `path`. It is opened without blocking (a FIFO or a device is refused, not
// waited on), must be a regular file, and may not be larger than the cap: its size is checked
// before anything is allocated, and the read stops one byte past the cap should the file grow
// meanwhile. Symbolic links are followed. Throws BoundedFileError.
std::vector<std::uint8_t> ReadBoundedFile(const std::filesystem::path& path, const FileCap& cap);
std::string ReadBoundedText(const std::filesystem::path& path, const FileCap& cap);

// Writes the whole of `bytes` to `path` (created or truncated) and closes it, checking every
// write and the close, so that a full disk is an error and not a short file. Throws
// std::runtime_error naming the file.
void WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace Engine
