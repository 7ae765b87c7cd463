/*
 * Keeps named files in one folder on disk, either replacing their content whole or growing them
 * through an open append handle. Operations on a name first turn it into a path with PathOf, which
 * refuses names that are not a single path part. WriteAll and Copy share WriteFileAtomically,
 * which ends, as Rename does, by flushing the folder. Failed writes, renames and removals throw
 * std::runtime_error with the path and the system's text.
 */
#include "platform/FileDataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/BoundedFile.h"
#include "platform/XdgPaths.h"

namespace Engine {

namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// Flushing a file covers its content but not the folder entry that names it, so a rename is sure
// to last only after this.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("Cannot open data folder: " + directory.string() + ": " +
                                 ErrorText(errno));
    }
    const int result = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        throw std::runtime_error("Cannot flush data folder: " + directory.string() + ": " +
                                 ErrorText(error));
    }
}

constexpr std::size_t TEMPORARY_SUFFIX_LENGTH = 6;  // the XXXXXX of mkostemp

// A process killed between making its temporary file and the rename leaves the temporary
// behind. The next write of the same file removes those of earlier runs; one younger than
// a minute may be a write under way in another process, and is left alone.
void RemoveStaleTemporaries(const std::filesystem::path& directory, const std::string& fileName) {
    // For "save.dat" the prefix is ".save.dat." (10 characters), so a temporary's name has 16.
    // This must match the name that WriteFileAtomically builds.
    const std::string prefix = "." + fileName + ".";
    const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The length test comes first, so the iterator moved past the prefix below stays within
        // the name.
        if (name.size() != prefix.size() + TEMPORARY_SUFFIX_LENGTH || name.rfind(prefix, 0) != 0 ||
            !std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; })) {
            continue;
        }
        // Kept apart from `error`, which ends the loop: one entry that vanishes or cannot be
        // examined does not stop the cleanup.
        std::error_code entryError;
        const bool regular = it->is_regular_file(entryError);
        const auto written = it->last_write_time(entryError);
        if (!entryError && regular && written < cutoff) {
            std::filesystem::remove(it->path(), entryError);
        }
    }
}

// An open file descriptor appended to; closed with the handle.
class FileAppendFile : public AppendFile {
  public:
    explicit FileAppendFile(std::filesystem::path file) : file(std::move(file)) {
        // O_APPEND puts every write at the file's current end, even if another handle has made it
        // longer. A new file is readable and writable by its owner only.
        fd = ::open(this->file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw std::runtime_error("Cannot open data file: " + this->file.string() + ": " +
                                     ErrorText(errno));
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            // The destructor does not run when the constructor throws, so the descriptor must be
            // closed here.
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("Cannot open data file: " + this->file.string() + ": " +
                                     ErrorText(error));
        }
        // Counting starts from what the file already holds: 20 bytes appended to a file of 100
        // give a Size of 120.
        size = static_cast<std::uint64_t>(status.st_size);
    }
    ~FileAppendFile() override { ::close(fd); }
    FileAppendFile(const FileAppendFile&) = delete;
    FileAppendFile& operator=(const FileAppendFile&) = delete;

    void Append(std::string_view bytes) override {
        std::size_t written = 0;
        while (written < bytes.size()) {
            // write may take only part of the bytes, so the loop goes on from what was accepted.
            const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (result < 0) {
                // A signal arrived before anything was written; the same bytes are tried again.
                if (errno == EINTR) {
                    continue;
                }
                throw std::runtime_error("Cannot append to data file: " + file.string() + ": " +
                                         ErrorText(errno));
            }
            written += static_cast<std::size_t>(result);
            // Counted after each write, so Size includes the part that got through if a later
            // write in this call fails.
            size += static_cast<std::uint64_t>(result);
        }
    }
    std::uint64_t Size() const override { return size; }

  private:
    std::filesystem::path file;
    int fd = -1;
    std::uint64_t size = 0;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file,
                         const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path directory = file.parent_path();
    // A bare file name has an empty parent path, which could be neither created nor opened for the
    // flush.
    if (directory.empty()) {
        directory = ".";
    }
    std::error_code created;
    std::filesystem::create_directories(directory, created);
    if (created) {
        throw std::runtime_error("Cannot create data folder: " + directory.string() + ": " +
                                 created.message());
    }
    RemoveStaleTemporaries(directory, file.filename().string());
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string name = ".";
    // The temporary sits in the target's own folder because rename cannot move a file between file
    // systems. mkostemp replaces the X's in place, so `temporary` must be a writable string and
    // holds the real name afterwards.
    name += file.filename().string() + ".XXXXXX";
    std::string temporary = (directory / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("Cannot write data file: " + file.string() + ": " +
                                 ErrorText(errno));
    }
    // Only for failures while fd is open; after close, the steps below unlink by themselves, as
    // closing twice could hit a descriptor reused elsewhere. The error is passed by value, before
    // close and unlink can change errno.
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot write data file: " + file.string() + ": " +
                                 ErrorText(error));
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<std::size_t>(result);
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an empty or partial file.
    if (::fsync(fd) != 0) {
        fail(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot write data file: " + file.string() + ": " +
                                 ErrorText(error));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot write data file: " + file.string() + ": " +
                                 ErrorText(error));
    }
    // If this throws, the new content already stands under the target's name.
    SyncDirectory(directory);
}

FileDataFolder::FileDataFolder(std::filesystem::path directory) : directory(std::move(directory)) {}

std::filesystem::path FileDataFolder::DefaultDirectory() {
    return XdgAppDirectory("XDG_DATA_HOME", ".local/share");
}

// A zero byte is refused because c_str() would end the path there, so "a\0b" would reach the file
// "a".
std::filesystem::path FileDataFolder::PathOf(const std::string& name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        throw std::invalid_argument("Invalid data file name: " + name);
    }
    return directory / name;
}

// A folder, or a path that cannot be examined, gives false; an invalid name still throws.
bool FileDataFolder::Exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::vector<std::uint8_t> FileDataFolder::ReadAll(const std::string& name) const {
    return ReadBoundedFile(PathOf(name), SAVE_FILE_CAP);
}

void FileDataFolder::WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    WriteFileAtomically(PathOf(name), bytes);
}

// The source passes through memory, so SAVE_FILE_CAP limits it too. An existing target is
// replaced.
void FileDataFolder::Copy(const std::string& from, const std::string& to) {
    const std::vector<std::uint8_t> bytes = ReadAll(from);
    WriteFileAtomically(PathOf(to), bytes);
}

void FileDataFolder::Remove(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    // Removing a file that does not exist sets no error, so it counts as done.
    std::filesystem::remove(path, error);
    if (error) {
        throw std::runtime_error("Cannot remove data file: " + path.string() + ": " +
                                 error.message());
    }
}

std::unique_ptr<AppendFile> FileDataFolder::OpenAppend(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    std::error_code created;
    std::filesystem::create_directories(directory, created);
    if (created) {
        throw std::runtime_error("Cannot create data folder: " + directory.string() + ": " +
                                 created.message());
    }
    return std::make_unique<FileAppendFile>(path);
}

// Both names are checked before anything moves, and an existing target is replaced. Both lie in
// the same folder, so one flush covers the old and the new entry.
void FileDataFolder::Rename(const std::string& from, const std::string& to) {
    const std::filesystem::path source = PathOf(from);
    const std::filesystem::path target = PathOf(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        throw std::runtime_error("Cannot rename data file: " + source.string() + ": " +
                                 ErrorText(errno));
    }
    SyncDirectory(directory);
}

}  // namespace Engine
