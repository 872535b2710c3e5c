/*
 * Checks the services a run needs from its process: the default data path, the opening of
 * addresses, the quit flag with its signals, and the lock on a data directory. The tests act on
 * the real process, changing its environment, raising signals and forking a child; ScopedEnv puts
 * variables back at the end of its scope. The quit state is shared by the whole process, so each
 * test that sets it resets it before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "../json/TempDirectory.h"
#include "engine/app/Application.h"
#include "engine/app/InstanceLock.h"

#include <sys/wait.h>
#include <unistd.h>

namespace sixages {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // `name` is kept as a pointer and read again in the destructor, so it must outlive the object,
    // as a literal does. A null `value` unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv may invalidate what getenv returned. A variable
        // that was unset leaves saved_ empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name))
            saved_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(Application, DataPathFollowsXdgDataHomeThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/srv/data/sixages/files");
    }
    // Unset rather than ignored: a value inherited from the caller's environment would win over
    // HOME.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/ada");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/ada/.local/share/sixages/files");
}

TEST(Application, OpenUrlPassesTheUrlAsOneArgumentWithoutAShell) {
    const TempDirectory temp;
    const fs::path& dir = temp.Path();
    const fs::path out = dir / "argv.txt";
    {
        // The script writes its argument count, then its first argument, one per line. The block
        // closes the stream, so the script is complete before it is run.
        std::ofstream opener(dir / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    // A shell would act on the space, the semicolon, the ampersand and $(id); the touch would then
    // create the file whose absence is checked last.
    const std::string url = "https://example.org/?q=a b;touch " + (dir / "pwned").string() + "&$(id)";
    {
        // The temporary directory leads PATH, so its xdg-open is found before an installed one.
        ScopedEnv path("PATH", (dir.string() + ":" + std::getenv("PATH")).c_str());
        EXPECT_TRUE(Application::OpenURL(url));
    }
    // The opener may still be running when OpenURL returns, so this waits for its file, 200 times
    // 10 ms or about 2 s at most.
    for (int i = 0; i < 200 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the file for the redirection before printf fills it, so its existence
    // alone does not mean that both lines are there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(Application, OpensOnlyHttpsAndMailtoAddresses) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.org/", true},     {"HTTPS://example.org/", true},  {"mailto:a@b.org?subject=x", true},
        {"-https://example.org/", false},   {"--help", false},               {"http://example.org/", false},
        {"file:///etc/passwd", false},      {"javascript:alert(1)", false},  {"", false},
        {"https://", false},                {" https://example.org/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::IsOpenableURL(c.url), c.openable) << c.url;
    // A refused address never reaches the opener.
    const TempDirectory temp;
    // PATH names nothing but an empty directory, so no installed opener can be started from here.
    ScopedEnv path("PATH", temp.Path().c_str());
    EXPECT_FALSE(Application::OpenURL("-e"));
}

TEST(Application, QuitIsRememberedUntilReset) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitRequested());
}

// A headless run once ignored Ctrl-C and `timeout`: SDL's handlers only queue an event it never reads.
// SIGHUP (a closed terminal) once killed the game midway.
TEST(Application, QuitSignalsAskForAQuitAsQuitDoesAndAreRemembered) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Application::ResetQuit();
        // Must come before the raise: the default action of these three signals would end the test
        // process.
        Application::CatchQuitSignals();
        std::raise(signal);
        EXPECT_TRUE(Application::IsQuitRequested()) << signal;
        // The number is kept because main adds it to 128 for the exit status: SIGINT, 2, gives
        // 130.
        EXPECT_EQ(Application::QuitSignal(), signal);
        Application::ResetQuit();
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_EQ(Application::QuitSignal(), 0);
    }
}

// Two games on one data directory once ran side by side, the last writer winning.
TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const TempDirectory temp;
    const fs::path data = temp.Path() / "files";
    auto first = InstanceLock::Acquire(data);
    try {
        // Asked for by the same process, so the lock has to refuse its own process too; that is
        // why the message is expected to hold this pid.
        InstanceLock::Acquire(data);
        ADD_FAILURE() << "a second lock was granted";
    } catch (const InstanceLockHeld& held) {
        EXPECT_EQ(std::string(held.what()), "Six Ages is already running on the data directory " +
                                                data.string() + " (process " + std::to_string(::getpid()) +
                                                "); close it first, or give this one another --data-dir");
    }
    EXPECT_NO_THROW(InstanceLock::Acquire(temp.Path() / "other")) << "another directory is free";
    first.reset();
    EXPECT_NO_THROW(InstanceLock::Acquire(data)) << "released with its holder";
    // Exactly 0600 once masked to the nine permission bits: the owner reads and writes, nobody
    // else does either.
    EXPECT_EQ(fs::status(data / InstanceLock::kFileName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(InstanceLock, ALockFileLeftByAProcessThatDiedNeverBlocks) {
    const TempDirectory temp;
    const fs::path data = temp.Path() / "files";
    // The child kills itself inside the branch, so it runs neither the checks below nor the
    // destructors of the lock and the temporary directory.
    const pid_t child = ::fork();
    if (child == 0) {
        const auto lock = InstanceLock::Acquire(data);
        ::kill(::getpid(), SIGKILL);  // dies holding it, with no chance to clean up
    }
    int status = 0;
    // Once the child has been waited for it is certainly gone, so the Acquire below cannot meet a
    // holder that is still dying.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(data / InstanceLock::kFileName)) << "the file stays";
    EXPECT_NO_THROW(InstanceLock::Acquire(data));
}

}  // namespace
}  // namespace sixages
