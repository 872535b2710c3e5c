// The time is written and read in one fixed pattern, the general date-time pattern of the invariant
// culture ("MM/dd/yyyy HH:mm:ss", 24-hour clock), built from integers only, so no locale changes it and a
// stored value always reads back. Fractions of a second are not kept.
#include "game/persistence/FirstStartService.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace sixages::game {
namespace {

namespace chrono = std::chrono;

// The presence of this key, not its value, tells that an earlier start took place.
constexpr const char* kFirstStartKey = "Game.FirstStart";
constexpr const char* kFirstStartTimeKey = "Game.FirstStartTime";

// Splits the moment into whole days and the rest of the day. Because floor rounds towards the
// past, the rest is never negative, even before 1970. For example, 03:04:05.9 on 2 January 1970
// becomes "01/02/1970 03:04:05".
std::string FormatGeneral(chrono::system_clock::time_point utc) {
    const auto seconds = chrono::floor<chrono::seconds>(utc);
    const auto days = chrono::floor<chrono::days>(seconds);
    const chrono::year_month_day date(days);
    const chrono::hh_mm_ss time(seconds - days);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

[[noreturn]] void Malformed(const std::string& text) {
    throw std::invalid_argument("The first-start time '" + text +
                                "' is not a date and time MM/dd/yyyy HH:mm:ss");
}

// The `width` digits at `at` of "MM/dd/yyyy HH:mm:ss", followed by `separator` unless they end the text.
int Digits(const std::string& text, std::size_t at, std::size_t width, char separator = '\0') {
    int value = 0;
    const char* first = text.data() + at;
    const auto result = std::from_chars(first, first + width, value);
    // from_chars stops at the first character that is not part of the number, so the end pointer
    // must be compared with the full width: "7/" in a two-digit field parses as 7 but ends one
    // character early and is rejected.
    if (result.ec != std::errc() || result.ptr != first + width ||
        (separator != '\0' && text[at + width] != separator)) {
        Malformed(text);
    }
    return value;
}

chrono::system_clock::time_point ParseGeneral(const std::string& text) {
    // Digits does not check bounds itself; this exact length keeps all the offsets below inside
    // the text and rules out trailing characters.
    if (text.size() != 19) {
        Malformed(text);
    }
    const chrono::year_month_day date{chrono::year(Digits(text, 6, 4, ' ')),
                                      chrono::month(static_cast<unsigned>(Digits(text, 0, 2, '/'))),
                                      chrono::day(static_cast<unsigned>(Digits(text, 3, 2, '/')))};
    const int hours = Digits(text, 11, 2, ':');
    const int minutes = Digits(text, 14, 2, ':');
    const int seconds = Digits(text, 17, 2);
    // from_chars accepts a minus sign, so "-5" passes Digits as two characters and the lower
    // bounds have to reject it. date.ok() rejects days that the calendar lacks, such as 02/30.
    if (!date.ok() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        Malformed(text);
    }
    return chrono::sys_days(date) + chrono::hours(hours) + chrono::minutes(minutes) +
           chrono::seconds(seconds);
}

}  // namespace

FirstStartService::FirstStartService(std::shared_ptr<IPlayerPrefsManager> prefs,
                                     std::shared_ptr<IDateTimeService> dateTime)
    : _prefs(std::move(prefs)), _dateTime(std::move(dateTime)) {}

// The first call stores true, runs the action if there is one, and then stores the time; later
// calls only change the flag to false, so the stored time stays that of the first start.
void FirstStartService::SaveFirstStart(const std::function<void()>& firstStartAction) {
    if (_prefs->HasKey(kFirstStartKey)) {
        _prefs->SetValue(kFirstStartKey, false);
    } else {
        // Set before the action runs, so the action already finds the key present.
        _prefs->SetValue(kFirstStartKey, true);
        if (firstStartAction) {
            firstStartAction();
        }
        _prefs->SetValue(kFirstStartTimeKey, FormatGeneral(_dateTime->UtcNow().Utc));
    }
    _prefs->Save();
}

// Gives nullopt while no time is stored and throws std::invalid_argument if the stored text is
// malformed.
std::optional<DateTimeOffset> FirstStartService::GetFirstStartTimeUtc() {
    if (!_prefs->HasKey(kFirstStartTimeKey)) {
        return std::nullopt;
    }
    // The text is parsed once and then served from _firstStartTime. The key is still tested on
    // each call, so removing it gives nullopt even after a value was cached.
    if (!_firstStartTime) {
        _firstStartTime = DateTimeOffset{ParseGeneral(_prefs->GetValue<std::string>(kFirstStartTimeKey))};
    }
    return _firstStartTime;
}

}  // namespace sixages::game
