#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"

namespace sixages {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, ParsesEveryFlag) {
    const AppOptions o = ParseCommandLine(
        {"--headless", "--frames", "120", "--seed", "7", "--dt", "0.02", "--data-dir", "/tmp/x", "--version"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(*o.dt, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, RejectsBadInputNamingTheFlag) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a number"},
        {{"--frames", "-1"}, "--frames must not be negative"},
        {{"--dt", "0"}, "--dt must be greater than 0"},
        {{"--seed", "-3"}, "--seed needs a number"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseCommandLine(args);
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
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
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/ada");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/ada/.local/share/sixages/files");
}

TEST(Application, OpenUrlPassesTheUrlAsOneArgumentWithoutAShell) {
    const fs::path dir = fs::temp_directory_path() / ("sixages-open-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "argv.txt";
    {
        std::ofstream opener(dir / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string url = "https://example.org/?q=a b;touch " + (dir / "pwned").string() + "&$(id)";
    {
        ScopedEnv path("PATH", (dir.string() + ":" + std::getenv("PATH")).c_str());
        EXPECT_TRUE(Application::OpenURL(url));
    }
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

TEST(Application, QuitIsRememberedUntilReset) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace sixages
