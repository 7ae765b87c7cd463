// Bounded reads and checked whole-file writes of outside files.
#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Engine {

namespace {

using Reason = BoundedFileError::Reason;

// Takes the error number instead of reading errno itself, so a caller can save errno before other
// calls overwrite it.
std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor on every path.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    // Closes now and answers the error of the close, 0 when none.
    int Close() {
        const int result = ::close(fd);
        // Forgotten even when the close failed: the destructor would otherwise close the number a
        // second time, when it may already belong to another open file.
        fd = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd;
};

// Works for a byte vector and for a string, since both can be built from a count and a fill value
// and offer data() and resize().
template <class Bytes>
Bytes ReadBounded(const std::filesystem::path& path, const FileCap& cap) {
    const std::string name = path.string();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        const int error = errno;
        throw BoundedFileError(error == ENOENT ? Reason::MISSING : Reason::UNREADABLE, name,
                               ErrorText(error));
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the file checked here is the one read below
    // even if the path is replaced in between.
    if (::fstat(fd.Get(), &info) != 0) {
        throw BoundedFileError(Reason::UNREADABLE, name, ErrorText(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw BoundedFileError(Reason::NOT_REGULAR, name, "not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    const auto tooLarge = [&](std::uintmax_t bytes, const char* atLeast) {
        return BoundedFileError(Reason::TOO_LARGE, name,
                                std::string("too large: ") + atLeast + std::to_string(bytes) +
                                    " bytes, more than the " + std::to_string(cap.bytes) +
                                    " bytes a " + cap.kind + " may have");
    };
    if (size > cap.bytes) {
        throw tooLarge(size, "");
    }
    // One byte beyond the cap tells a file that grew since fstat.
    Bytes bytes(static_cast<std::size_t>(size) + 1, 0);
    std::size_t filled = 0;
    // Reads until end of file instead of trusting the size. With a size of 100 the buffer holds
    // 101: the first read may give 100, the next has one byte free and gets 0, which ends the
    // loop. If that byte fills, the file has grown and the buffer doubles to 202.
    for (;;) {
        if (filled == bytes.size()) {
            // The buffer grows to cap + 1 at most, so a full one of that size proves the file is
            // over the cap. A file of exactly the cap leaves one byte free and passes.
            if (bytes.size() > cap.bytes) {
                throw tooLarge(filled, "at least ");
            }
            bytes.resize(std::min(bytes.size() * 2, cap.bytes + 1));
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                // A signal interrupted the call before any data came; the same read is tried
                // again.
                continue;
            }
            throw BoundedFileError(Reason::UNREADABLE, name, ErrorText(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    // Cuts off the zero bytes that no read has filled.
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadBoundedFile(const std::filesystem::path& path, const FileCap& cap) {
    return ReadBounded<std::vector<std::uint8_t>>(path, cap);
}

std::string ReadBoundedText(const std::filesystem::path& path, const FileCap& cap) {
    return ReadBounded<std::string>(path, cap);
}

void WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const std::string name = path.string();
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
    if (fd.Get() < 0) {
        throw std::runtime_error("Cannot write " + name + ": " + ErrorText(errno));
    }
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the rest is offered again from where it stopped.
    // With no bytes the loop is skipped and the file stays empty.
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("Cannot write " + name + ": " + ErrorText(errno));
        }
        written += static_cast<std::size_t>(result);
    }
    // Closed by hand because some file systems report a failed write only at the close, and the
    // destructor would drop that error.
    if (const int error = fd.Close(); error != 0) {
        throw std::runtime_error("Cannot write " + name + ": " + ErrorText(error));
    }
}

}  // namespace Engine
