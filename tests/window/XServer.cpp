// Starts Xvfb for a test and asks the server about windows, over Xlib.
#include "window/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

// Declared here because the headers don't reliably do it; handed to posix_spawnp so that the
// server gets the test's own environment.
extern char** environ;

namespace TestSupport {

// Tries one display number per step until a server both answers and stays up. On return pid is
// above 0 exactly when display is set, which the destructor relies on.
Xvfb::Xvfb(const std::string& screen) {
    // Tests that run side by side start from different numbers.
    const int first = static_cast<int>(getpid() % 100);
    for (int step = 0; step < 100 && display.empty(); ++step) {
        // Wraps within 150 to 249: with a first of 73, step 0 gives 223, step 26 gives 249 and
        // step 27 gives 150.
        const int number = 150 + (first + step) % 100;
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            continue;
        }
        std::string name = ":";
        name += std::to_string(number);
        // Without -noreset the server would reset once its last client left, so closing the probe
        // or the connection in SetResources would wipe its properties.
        std::vector<std::string> args = {"Xvfb", name,        "-screen", "0",
                                         screen, "-nolisten", "tcp",     "-noreset"};
        // Points into the strings of args, which must stay alive and unchanged until the spawn;
        // the list has to end in a null pointer.
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&pid, "Xvfb", &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) {
            // After a failed spawn the value of pid is unspecified, and the destructor must not
            // signal it.
            pid = -1;
            return;  // no Xvfb here
        }
        // Up to 100 tries 50 ms apart, so roughly five seconds for each number.
        for (int tries = 0; tries < 100; ++tries) {
            if (Display* probe = XOpenDisplay(name.c_str())) {
                XCloseDisplay(probe);
                // Still running a moment later, it is the server that holds the number, and not
                // one that lost it to another test's.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // 0 means the child still runs. Otherwise it has been reaped, and its pid may be
                // reused, so it is forgotten.
                if (waitpid(pid, nullptr, WNOHANG) == 0) {
                    display = name;
                } else {
                    pid = -1;
                }
                break;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;  // taken meanwhile: the next number
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (display.empty() && pid > 0) {
            kill(pid, SIGTERM);  // never came up: not left behind
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
}

Xvfb::~Xvfb() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

void Xvfb::SetResources(const std::string& resources) const {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        throw std::runtime_error("cannot reach " + display);
    }
    // Format 8 means bytes, so the string's size is the element count. The request is only queued
    // until XCloseDisplay flushes it.
    XChangeProperty(connection, DefaultRootWindow(connection), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XCloseDisplay(connection);
}

// Looks only at direct children of the root, where top-level windows stay without a window manager
// to reparent them. Gives (0, 0) if no title matches; of several matches the last, topmost in
// stacking order, wins.
glm::ivec2 RealWindowSize(const std::string& displayName, const std::string& title) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        throw std::runtime_error("cannot reach " + displayName);
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    glm::ivec2 size(0);
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (title == name) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, children[i], &attributes);
                size = {attributes.width, attributes.height};
            }
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    XCloseDisplay(display);
    return size;
}

}  // namespace TestSupport
