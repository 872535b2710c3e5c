#pragma once
/// Log: diagnostic lines from engine and game, printed on the console and readable by tests via LogCapture.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sixages {

/// Severity of a log line.
enum class LogLevel { Info, Error };

/// One line as it was logged, without the console's level prefix.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Process-wide logger; console lines read "[info] text" or "[error] text" on standard error.
class Log {
public:
    /// Logs `message` as one line of normal progress.
    static void Info(std::string_view message);
    /// Logs `message` as one line about something that went wrong.
    static void Error(std::string_view message);
    /// Turns console output on or off (on at start); captures keep receiving lines either way.
    static void SetConsoleEnabled(bool enabled);
};

/// Records every line logged while it exists; attached on construction, detached on destruction.
class LogCapture {
public:
    /// Starts recording.
    LogCapture();
    /// Stops recording.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines recorded so far, oldest first.
    std::vector<LogLine> Lines() const;
    /// True when a recorded line of `level` contains `text` (a substring match).
    bool Contains(LogLevel level, std::string_view text) const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace sixages
