// The desktop keeps its data under the XDG data directory and opens URLs with xdg-open, started with
// posix_spawnp and an argument vector, so a URL cannot be read as shell syntax. The opener is not waited
// for: it is reaped by a detached thread so it leaves no zombie.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/app/ApplicationPlatform.h"

extern char** environ;

namespace sixages {

std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/sixages/files";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/sixages/files";
    }
    return "sixages-data/files";
}

bool LaunchURL(const std::string& url) {
    std::string opener = "xdg-open";
    std::string argument(url);
    char* argv[] = {opener.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace sixages
