// The desktop's lock: flock on "<data dir>/instance.lock". The lock belongs to the open file, so the
// kernel drops it when the process ends, however it ends; the file itself stays and means nothing on its
// own. It holds the holder's process id, only to name it in the refusal. The descriptor is close-on-exec,
// so a program the game starts (the URL opener) cannot keep the lock after the game is gone.
#include "engine/app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/json/Files.h"

namespace sixages {
namespace {

class FlockInstanceLock final : public InstanceLock {
public:
    explicit FlockInstanceLock(int fd) : fd_(fd) {}
    ~FlockInstanceLock() override { ::close(fd_); }
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

private:
    int fd_;
};

std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    const std::string pid = count > 0 ? std::string(text, static_cast<std::size_t>(count)) : std::string();
    return pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() ? " (process " + pid + ")"
                                                                                    : std::string();
}

void WritePid(int fd) {
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir) {
    CreateDirectories(dataDir);
    const std::filesystem::path file = dataDir / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("Cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = Holder(fd);
        ::close(fd);
        if (error == EWOULDBLOCK) {
            throw InstanceLockHeld("Six Ages is already running on the data directory " + dataDir.string() +
                                   holder + "; close it first, or give this one another --data-dir");
        }
        throw std::runtime_error("Cannot lock " + file.string() + ": " + std::strerror(error));
    }
    WritePid(fd);
    return std::make_unique<FlockInstanceLock>(fd);
}

}  // namespace sixages
