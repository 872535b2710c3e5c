// Reads and writes go through POSIX descriptors rather than streams: fsync needs a descriptor, and errno
// gives the reason for the error message. The atomic write relies on rename(2) replacing the target in one
// step; the temporary file comes from mkostemp, so two writers of the same file never share one. Moves,
// deletes and directory creation use std::filesystem with error codes, turned into our own messages. Each
// write, move and delete ends by handing the change to the platform's storage (CommitToStorage), the step
// that makes it durable in a browser.
#include "engine/json/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/json/DurableStorage.h"

namespace sixages {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor it owns; Close reports the error that a destructor would have to swallow.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// A temporary sibling is "<file>.tmp-" and mkostemp's six random characters; the mark keeps a file of the
// user's such as "<file>.backup" from ever looking like one.
constexpr const char* kTemporaryMark = ".tmp-";

[[noreturn]] void Fail(const std::string& action, const fs::path& path, std::string_view reason) {
    throw std::runtime_error("Cannot " + action + " " + path.string() + ": " + std::string(reason));
}

// Takes a plain string so that nothing can touch errno between the failed call and reading it.
[[noreturn]] void FailWithErrno(const char* action, const fs::path& path) {
    const int error = errno;
    Fail(action, path, std::strerror(error));
}

fs::path DirectoryOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Writes all of `text`, flushes it to the disk and closes; `path` only names the file in errors.
void WriteAllAndSync(Descriptor& file, std::string_view text, const fs::path& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(file.Get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) {
            FailWithErrno("write file", path);
        }
        text.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    if (::fsync(file.Get()) != 0 || !file.Close()) {
        FailWithErrno("write file", path);
    }
}

// Writes `text` into a new temporary file beside `path` and returns its name.
fs::path WriteTemporarySibling(const fs::path& path, std::string_view text) {
    std::string name = path.string() + kTemporaryMark + "XXXXXX";
    Descriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        FailWithErrno("write file", path);
    }
    try {
        WriteAllAndSync(file, text, path);
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
    return name;
}

}  // namespace

std::string ReadTextFile(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        FailWithErrno("read file", path);
    }
    std::string text;
    std::array<char, 65536> chunk;
    for (;;) {
        const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size());
        if (count == 0) {
            return text;
        }
        if (count < 0 && errno != EINTR) {
            FailWithErrno("read file", path);
        }
        text.append(chunk.data(), count < 0 ? 0 : static_cast<std::size_t>(count));
    }
}

void WriteTextFile(const fs::path& path, std::string_view text) {
    CreateDirectories(DirectoryOf(path));
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        FailWithErrno("write file", path);
    }
    WriteAllAndSync(file, text, path);
    CommitToStorage();
}

void WriteTextFileAtomic(const fs::path& path, std::string_view text) {
    const fs::path directory = DirectoryOf(path);
    CreateDirectories(directory);
    const fs::path temporary = WriteTemporarySibling(path, text);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write file", path, std::strerror(error));
    }
    SyncDirectory(directory);
}

int RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + kTemporaryMark;
    constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp
    std::error_code error;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(DirectoryOf(path), error)) {
        const std::string name = entry.path().filename().string();
        const bool temporary =
            name.size() == prefix.size() + kRandomPart && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; });
        std::error_code ignored;
        if (temporary && entry.is_regular_file(ignored) && fs::remove(entry.path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

std::string KeepAside(const fs::path& path) {
    fs::path aside = path.string() + ".corrupt";
    std::error_code error;
    for (int n = 1; fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = path.string() + ".corrupt." + std::to_string(n);
    }
    try {
        MoveFile(path, aside);
        return "kept it as " + aside.string();
    } catch (const std::runtime_error& failure) {
        return "could not keep it aside: " + std::string(failure.what());
    }
}

void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        Fail("move file " + from.string() + " to", to, error.message());
    }
    CommitToStorage();
}

void DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        Fail("delete file", path, error.message());
    }
    CommitToStorage();
}

void CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Fail("create directory", path, error.message());
    }
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void SyncDirectory(const fs::path& path) {
    Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0 || !directory.Close()) {
        FailWithErrno("sync directory", path);
    }
    CommitToStorage();
}

}  // namespace sixages
