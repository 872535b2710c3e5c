#pragma once
/// InstanceLock: one running game per data directory; a second one on the same directory is refused
/// instead of writing over the first one's files.

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace sixages {

/// Another running process holds the data directory; the message names it and says what to do.
class InstanceLockHeld : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Held for as long as the object lives. Each platform has its own file: on the desktop a lock file
/// taken with flock, which the kernel lets go when the process ends in any way, so a lock file left by a
/// process that died never blocks.
class InstanceLock {
public:
    /// Name of the lock file inside the data directory.
    static constexpr const char* kFileName = "instance.lock";

    virtual ~InstanceLock() = default;

    /// Takes the lock of `dataDir`, creating the directory if needed. Throws InstanceLockHeld when another
    /// running process holds it, std::runtime_error naming the file when it cannot be taken at all.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataDir);
};

}  // namespace sixages
