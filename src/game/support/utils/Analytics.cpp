// The key only decides whether the service is on: no code path prints, stores or sends it. A settings
// file that cannot be used is set aside like the other stored files, so the player finds it again. Events
// carry the seconds since the epoch in UTC, which sorts and needs no time-zone handling.
#include "game/support/utils/Analytics.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "game/support/utils/SettingsFile.h"

namespace sixages::game {
namespace {

// Keeps a process-wide switch and appends named events to a local file while it is on. ReadApiKey
// finds a key, Initialize checks its form and sets the file path, and LogEvent then writes one
// line per call. Until Initialize accepts a key, and again after Reset, LogEvent returns at once.
constexpr std::size_t kKeyLength = 32;

bool IsKey(const std::string& key) {
    // isxdigit is undefined for negative values other than EOF, hence the cast to unsigned char
    // for bytes above 127.
    return key.size() == kKeyLength &&
           std::ranges::all_of(key, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

Analytics& Analytics::Instance() {
    static Analytics analytics;
    return analytics;
}

std::string Analytics::ReadApiKey(const std::filesystem::path& settings) {
    if (const char* variable = std::getenv(kKeyVariable); variable != nullptr && *variable != '\0') {
        return variable;
    }
    if (!FileExists(settings)) {
        return {};
    }
    try {
        const nlohmann::json json = ReadSettingsFile(settings);
        const auto key = json.find("analyticsKey");
        return key != json.end() && key->is_string() ? key->get<std::string>() : std::string();
    } catch (const std::exception& e) {
        Log::Error("Cannot load " + settings.string() + ": " + e.what() + "; " + KeepAside(settings) +
                   "; analytics stays off");
        return {};
    }
}

void Analytics::Initialize(const std::string& apiKey, std::filesystem::path dataDir) {
    _on = IsKey(apiKey);
    _eventsPath = std::move(dataDir) / kEventsFile;
    if (!_on) {
        Log::Info(apiKey.empty() ? "Analytics is off: no key is set"
                                 : "Analytics is off: the key is not 32 hexadecimal digits");
    }
}

void Analytics::LogEvent(const std::string& name) {
    if (!_on) {
        return;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const nlohmann::json line = {{"event", name}, {"time", seconds.count()}};
    try {
        AppendTextFile(_eventsPath, line.dump() + '\n');
    } catch (const std::exception& e) {
        Log::Error(_eventsPath.string() + ": cannot record the analytics event " + name + ": " + e.what());
    }
    if (_logging) {
        Log::Info("Analytics event " + name);
    }
}

void Analytics::Reset() {
    _on = false;
    _logging = false;
    _eventsPath.clear();
}

}  // namespace sixages::game
