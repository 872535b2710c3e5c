// OpenURL hands only https and mailto addresses to the platform's opener (ApplicationPlatform): a URL
// starting with "-" would reach a desktop opener as an option, and schemes like file: or a desktop entry
// could start programs. A quit signal only sets a flag
// that the frame loop polls, so the frame in progress ends and the program shuts down as on any quit: no
// handler runs in the middle of a save to leave a file half-written.
#include "engine/app/Application.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>

#include "engine/app/ApplicationPlatform.h"
#include "engine/core/Log.h"
#include "engine/net/RedactedUrl.h"

namespace sixages {
namespace {
struct State {
    std::string dataPath = Application::DefaultPersistentDataPath();
    bool quit = false;
};
State& TheState() {
    static State state;
    return state;
}

volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int signal) { quitSignalled = signal; }
}  // namespace

const std::string& Application::PersistentDataPath() { return TheState().dataPath; }

void Application::SetPersistentDataPath(std::string path) { TheState().dataPath = std::move(path); }

std::string Application::DefaultPersistentDataPath() {
    return DefaultDataPath();
}

const std::string& Application::Version() {
    static const std::string version = SIXAGES_VERSION;
    return version;
}

bool Application::IsOpenableURL(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char s, char u) { return s == std::tolower(static_cast<unsigned char>(u)); });
    };
    return startsWith("https://") || startsWith("mailto:");
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Error("Refused to open \"" + RedactedUrl(url) +
                   "\": only https and mailto addresses are opened");
        return false;
    }
    return LaunchURL(std::string(url));
}

void Application::Quit() { TheState().quit = true; }

void Application::CatchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    // Every signal is caught, the second too: `timeout` sends its signal to the process and again to its
    // group, so one request may arrive twice.
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

int Application::QuitSignal() { return quitSignalled; }

bool Application::IsQuitRequested() { return TheState().quit || quitSignalled != 0; }

void Application::ResetQuit() {
    TheState().quit = false;
    quitSignalled = 0;
}

long Application::PeakResidentMemoryKiB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

}  // namespace sixages
