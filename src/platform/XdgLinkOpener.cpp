// Starting xdg-open for a link: posix_spawnp with an argument vector, reaped in the background.
#include "platform/XdgLinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

extern char** environ;

namespace Engine {

bool XdgLinkOpener::Open(const std::string& url) {
    return IsAllowedLink(url) && Spawn(Arguments(url));
}

bool XdgLinkOpener::Spawn(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        // Else the player's tap on a link would seem to do nothing at all.
        std::cerr << "burrow: could not open " << arguments.back() << ": " << arguments.front()
                  << ": " << std::strerror(result) << std::endl;
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace Engine
