#pragma once
/// StringExtension and ExtensionFormat: small text helpers (empty tests, enumeration names, yes-cells,
/// path joins, minutes-and-seconds texts).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/support/utils/EnumMembers.h"

namespace sixages::game {

/// Text helpers.
class StringExtension {
public:
    /// True for no string or an empty one.
    static bool IsNullOrEmpty(const std::string* s) { return s == nullptr || s->empty(); }
    /// True for an empty string.
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

    /// E's default value when `s` is shorter than 2 characters; otherwise the member named exactly `s`;
    /// std::invalid_argument "<s> is not a value of the enumeration" when there is none.
    template <ListedEnum E>
    static E ToEnum(std::string_view s) {
        if (s.size() < 2)
            return E{};
        for (const auto& [value, name] : EnumMembers<E>::kValues) {
            if (name == s)
                return value;
        }
        throw std::invalid_argument(std::string(s) + " is not a value of the enumeration");
    }

    /// True exactly for "YES", as spreadsheet cells write it.
    static bool ExelToBool(std::string_view s) { return s == "YES"; }
    /// `s` and `path` joined as parts of a file-system path.
    static std::string AddPath(std::string_view s, const std::filesystem::path& path);
};

/// Formats of numbers for the screen.
class ExtensionFormat {
public:
    /// Minutes and seconds, "m:ss": 125 gives "2:05", 59 gives "0:59", 3725 gives "62:05"; a negative
    /// count carries one leading minus, -125 gives "-2:05".
    static std::string TimeLeftFormat(int seconds);
};

}  // namespace sixages::game
