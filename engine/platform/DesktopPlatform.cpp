/*
 * Opens links by starting a separate opener process and describes the machine from system files
 * and uname. openURL() records each child's process id in running_; finished children are
 * collected at the next openURL(), in waitForOpeners() or at destruction, since they would
 * otherwise remain as zombies.
 */
#include "engine/platform/DesktopPlatform.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

extern char** environ;

namespace engine {

namespace {

std::string firstLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // A file that is missing or unreadable leaves the line empty, which callers take as "not
    // known".
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// PRETTY_NAME from os-release, without its quotes.
std::string distributionName() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string name = line.substr(12);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        return name;
    }
    return {};
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::string opener) : opener_(std::move(opener)) {}

DesktopPlatform::~DesktopPlatform() {
    // Does not block: an opener that is still running outlives this object.
    reapFinished();
}

bool DesktopPlatform::openURL(const std::string& url) {
    reapFinished();
    std::string program = opener_;
    // argv takes pointers to non-const chars, hence the local copies.
    std::string link = url;
    char* const argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // Success means that the process started, not that the link was opened; waitForOpeners() gives
    // the outcome.
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    running_.push_back(pid);
    return true;
}

void DesktopPlatform::reapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the id stays. A collected child returns its id
        // and an unknown one -1; both are dropped.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

std::vector<int> DesktopPlatform::waitForOpeners() {
    std::vector<int> statuses;
    for (const pid_t pid : running_) {
        int status = 0;
        // A signal can interrupt the wait before the child ends, so it is taken up again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // An opener ended by a signal has no exit status and counts as -1.
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    running_.clear();
    return statuses;
}

std::string DesktopPlatform::deviceModel() const {
    // The machine's maker and model as its firmware names them, where it does.
    const std::string vendor = firstLineOf("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = firstLineOf("/sys/devices/virtual/dmi/id/product_name");
    if (product.empty()) return "Desktop computer";
    return vendor.empty() ? product : vendor + " " + product;
}

std::string DesktopPlatform::operatingSystem() const {
    utsname names{};
    // Gives for example "Linux 6.1.0", with the distribution added in brackets below when it is
    // known.
    std::string system = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string distribution = distributionName();
    return distribution.empty() ? system : system + " (" + distribution + ")";
}

}  // namespace engine
