// A preload library for bench/idle-window: logs the moment of every presented frame of any SDL
// program (old builds too), one CLOCK_MONOTONIC nanosecond count per line, to $BURROW_SWAP_LOG;
// the first line also gives the peak resident memory so far, in KiB.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

using SwapFunction = void (*)(SDL_Window*);

int LogFile() {
    static const int fd = [] {
        const char* path = std::getenv("BURROW_SWAP_LOG");
        return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return fd;
}

// VmHWM of /proc/self/status, or -1.
long PeakKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld", &peak) == 1) {
            break;
        }
    }
    std::fclose(status);
    return peak;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    if (const int fd = LogFile(); fd >= 0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        static bool first = true;
        char line[48];
        const long long stamp = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        const int length = first ? std::snprintf(line, sizeof line, "%lld %ld\n", stamp, PeakKiB())
                                 : std::snprintf(line, sizeof line, "%lld\n", stamp);
        first = false;
        // One write per frame: a killed program loses nothing that was presented.
        if (write(fd, line, static_cast<std::size_t>(length)) < 0) {
            return;
        }
    }
}
