// TimeLeftFormat writes the sign once, in front: split into a minutes part and a seconds part that both
// follow the sign, a negative count would read "-2:-05", or "0:-30" for half a minute overdue.
#include "game/support/utils/StringExtension.h"

#include <cstdlib>

#include <fmt/format.h>

namespace sixages::game {

std::string StringExtension::AddPath(std::string_view s, const std::filesystem::path& path) {
    return (std::filesystem::path(s) / path).string();
}

std::string ExtensionFormat::TimeLeftFormat(int seconds) {
    // In 64 bits, so that the magnitude of the lowest int fits.
    const long long magnitude = std::llabs(static_cast<long long>(seconds));
    return fmt::format("{}{}:{:02}", seconds < 0 ? "-" : "", magnitude / 60, magnitude % 60);
}

}  // namespace sixages::game
