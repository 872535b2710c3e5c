#pragma once
/// Analytics: the game's own product-analytics service: named events kept in a local JSON-lines file and
/// the log. Nothing leaves the machine.

#include <filesystem>
#include <string>

namespace sixages::game {

/// Process-wide (Instance). Off until initialised with a key of 32 hexadecimal digits; while off, events
/// are dropped. The key is a secret: it is never logged or written anywhere. Main thread only.
class Analytics {
public:
    /// Name of the environment variable that gives the key.
    static constexpr const char* kKeyVariable = "SIXAGES_ANALYTICS_KEY";
    /// Name of the events file in the data directory, one JSON object per line.
    static constexpr const char* kEventsFile = "analytics.jsonl";

    /// The service of the process.
    static Analytics& Instance();

    /// The key: the environment variable when set, else "analyticsKey" of the settings file `settings`
    /// (a JSON object of at most 1 MiB, nested at most 64 deep); empty when neither has one. A settings
    /// file that cannot be read, is too large or does not parse is set aside ("<file>.corrupt"), logged
    /// as one error line naming it and gives no key.
    static std::string ReadApiKey(const std::filesystem::path& settings);

    /// Whether events also go to the log, at info level.
    void SetLogging(bool enabled) { _logging = enabled; }
    /// Switches the service on when `apiKey` is 32 hexadecimal digits; otherwise it stays off and a log
    /// line says why (without the key). Events go to kEventsFile in `dataDir`.
    void Initialize(const std::string& apiKey, std::filesystem::path dataDir);
    /// Whether it is on.
    bool IsOn() const { return _on; }
    /// Records the event `name` with the time it happened; nothing while off. A file that cannot be
    /// written is logged as an error naming it; the game goes on.
    void LogEvent(const std::string& name);
    /// Off again, logging off (program end, tests).
    void Reset();

private:
    bool _on = false;
    bool _logging = false;
    std::filesystem::path _eventsPath;
};

/// The social layer: initialised at start, nothing else of it is used.
class Social {
public:
    /// Marks the layer initialised.
    static void Initialize() { Initialized() = true; }
    /// Whether Initialize has run.
    static bool IsInitialized() { return Initialized(); }

private:
    static bool& Initialized() {
        static bool initialized = false;
        return initialized;
    }
};

}  // namespace sixages::game
