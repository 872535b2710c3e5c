#pragma once
/// Application: process-wide services — persistent-data directory, version, opening URLs, quitting, memory.

#include <string>
#include <string_view>

namespace sixages {

/// Facts and requests about the running program. Main thread only.
class Application {
public:
    /// Root directory of the game's saved files; set at start-up (see DefaultPersistentDataPath).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// $XDG_DATA_HOME/sixages/files, else $HOME/.local/share/sixages/files, else ./sixages-data/files.
    static std::string DefaultPersistentDataPath();

    /// The game's version, "major.minor.patch".
    static const std::string& Version();

    /// Whether OpenURL hands `url` over: it begins with "https://" or "mailto:" (any case), and so never
    /// with "-".
    static bool IsOpenableURL(std::string_view url);
    /// Opens `url` with the platform's opener (xdg-open, passed as one argument, never through a shell; a new
    /// tab in a browser).
    /// Returns whether the opener could be started; false, with an error logged, for a URL that
    /// IsOpenableURL refuses.
    static bool OpenURL(std::string_view url);

    /// Asks the frame loop to stop after the current frame.
    static void Quit();
    /// Makes SIGINT, SIGTERM and SIGHUP ask for a quit as Quit does, in every mode, instead of ending the
    /// process midway (SDL's own handlers are kept out: they only queue an event that a headless run never
    /// reads). Call before SDL starts.
    static void CatchQuitSignals();
    /// Whether Quit has been called or a quit signal has arrived.
    static bool IsQuitRequested();
    /// The number of the last quit signal that arrived, 0 when none did (a run it ends exits 128 + it).
    static int QuitSignal();
    /// Forgets a Quit request (for tests and restarts).
    static void ResetQuit();

    /// The most memory the process has held resident so far. [Units: KiB]
    static long PeakResidentMemoryKiB();
};

}  // namespace sixages
