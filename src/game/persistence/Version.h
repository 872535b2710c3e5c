#pragma once
/// Version: an application version "major.minor.patch" and its comparisons.

#include <cstdint>
#include <string>
#include <string_view>

namespace sixages::game {

/// Three signed 32-bit numbers. Note that IsGreaterThanOrEqual ignores the patch number.
struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;

    constexpr Version() = default;
    constexpr Version(std::int32_t major, std::int32_t minor, std::int32_t patch)
        : major(major), minor(minor), patch(patch) {}

    /// Reads "1", "1.2", "1.2.3" (later parts ignored, missing ones 0); std::invalid_argument
    /// "version <text> has wrong format" when a part among the first three is not an integer.
    static Version FromString(std::string_view version);
    /// "major.minor.patch".
    std::string ToString() const;

    /// Major, then minor only: 1.2.0 counts as greater than or equal to 1.2.5.
    bool IsGreaterThanOrEqual(const Version& other) const;
    /// Major, then minor, then patch.
    bool IsGreaterThan(const Version& other) const { return CompareTo(other) > 0; }
    /// Major, then minor, then patch.
    bool IsLessThan(const Version& other) const { return CompareTo(other) < 0; }
    /// All three numbers equal.
    bool IsEqual(const Version& other) const { return CompareTo(other) == 0; }
    /// 0 when equal, 1 when this version is greater (major, then minor, then patch), -1 otherwise.
    int CompareTo(const Version& other) const;
};

}  // namespace sixages::game
