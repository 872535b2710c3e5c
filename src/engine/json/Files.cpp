// Reads and writes go through POSIX descriptors rather than streams: fsync needs a descriptor, and errno
// gives the reason for the error message. The atomic write relies on rename(2) replacing the target in one
// step; the temporary file comes from mkostemp, so two writers of the same file never share one. Moves,
// deletes and directory creation use std::filesystem with error codes, turned into our own messages. Each
// write, move and delete ends by handing the change to the platform's storage (CommitToStorage), the step
// that makes it durable in a browser.
#include "engine/json/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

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
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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

// Stored files hold the player's data and settings: readable by the owner only, whatever the umask.
constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Fail(const std::string& action, const fs::path& path, std::string_view reason) {
    throw std::runtime_error("Cannot " + action + " " + path.string() + ": " + std::string(reason));
}

// Takes a plain string so that nothing can touch errno between the failed call and reading it.
[[noreturn]] void FailWithErrno(const char* action, const fs::path& path) {
    const int error = errno;
    Fail(action, path, std::strerror(error));
}

// The last step of every change: the platform's durable storage takes it.
void Commit(const std::string& action, const fs::path& path) {
    if (!CommitToStorage()) {
        Fail(action, path, "the platform's storage did not keep the change");
    }
}

fs::path DirectoryOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Opens `path` for writing with `flags` added, creating it and its missing directories; the file becomes
// owner read/write also when it was there before.
Descriptor OpenOwnerOnly(const fs::path& path, int flags) {
    CreateDirectories(DirectoryOf(path));
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kOwnerOnly));
    if (file.Get() < 0 || ::fchmod(file.Get(), kOwnerOnly) != 0) {
        FailWithErrno("write file", path);
    }
    return file;
}

// Writes all of `text`; `path` only names the file in errors.
void WriteAll(const Descriptor& file, std::string_view text, const fs::path& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(file.Get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) {
            FailWithErrno("write file", path);
        }
        text.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
}

// Writes all of `text`, flushes it to the disk and closes; `path` only names the file in errors.
void WriteAllAndSync(Descriptor& file, std::string_view text, const fs::path& path) {
    WriteAll(file, text, path);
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

// "<file>.corrupt" is number 0, "<file>.corrupt.N" number N.
constexpr const char* kAsideMark = ".corrupt";
constexpr std::size_t kKeptAside = 3;

fs::path AsideName(const fs::path& path, std::uint64_t number) {
    return path.string() + kAsideMark + (number == 0 ? std::string() : "." + std::to_string(number));
}

// The number of `name` as a set-aside name of the file named `file`, if it is one. Digits only, no leading
// zero, so that each number has one name.
std::optional<std::uint64_t> AsideNumber(std::string_view name, const std::string& file) {
    const std::string prefix = file + kAsideMark;
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    if (name.empty()) {
        return 0;
    }
    std::uint64_t number = 0;
    const char* end = name.data() + name.size();
    if (name.size() < 2 || name[0] != '.' || name[1] == '0' ||
        std::from_chars(name.data() + 1, end, number).ptr != end) {
        return std::nullopt;
    }
    return number;
}

// The numbers of the files set aside from `path`, smallest (oldest) first, from one listing of its
// directory: finding the next free number takes no probe per earlier file.
std::vector<std::uint64_t> AsideNumbers(const fs::path& path) {
    const std::string file = path.filename().string();
    std::vector<std::uint64_t> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(DirectoryOf(path), error)) {
        if (const auto number = AsideNumber(entry.path().filename().string(), file)) {
            numbers.push_back(*number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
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
    Descriptor file = OpenOwnerOnly(path, O_TRUNC);
    WriteAllAndSync(file, text, path);
    Commit("write file", path);
}

void AppendTextFile(const fs::path& path, std::string_view text) {
    Descriptor file = OpenOwnerOnly(path, O_APPEND);
    WriteAll(file, text, path);
    if (!file.Close()) {
        FailWithErrno("write file", path);
    }
    Commit("write file", path);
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
        const bool temporary = name.size() == prefix.size() + kRandomPart && name.starts_with(prefix) &&
                               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                                           name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
        std::error_code ignored;
        if (temporary && entry.is_regular_file(ignored) && fs::remove(entry.path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

std::string KeepAside(const fs::path& path) {
    std::vector<std::uint64_t> kept = AsideNumbers(path);
    std::uint64_t next = kept.empty() ? 0 : kept.back() + 1;
    std::error_code error;
    while (fs::exists(fs::symlink_status(AsideName(path, next), error))) {
        ++next;  // a name taken since the listing: never replace a file kept before
    }
    const fs::path aside = AsideName(path, next);
    try {
        MoveFile(path, aside);
    } catch (const std::runtime_error& failure) {
        return "could not keep it aside: " + std::string(failure.what());
    }
    kept.push_back(next);
    for (std::size_t i = 0; i + kKeptAside < kept.size(); ++i) {
        fs::remove(AsideName(path, kept[i]), error);
    }
    return "kept it as " + aside.string();
}

void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        Fail("move file " + from.string() + " to", to, error.message());
    }
    Commit("move file " + from.string() + " to", to);
}

void DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        Fail("delete file", path, error.message());
    }
    Commit("delete file", path);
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
    Commit("sync directory", path);
}

}  // namespace sixages
