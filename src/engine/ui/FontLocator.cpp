// The platform's font service is asked first; otherwise the fixed path of Debian's fonts-dejavu-core is
// tried.
#include "engine/ui/FontLocator.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/ui/SystemFonts.h"

namespace sixages {
namespace {

// Used for both the lookup and the final error message, so the two cannot disagree.
constexpr std::string_view kFamily = "DejaVu Sans";
constexpr std::string_view kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

std::string LocateDefaultFont(const std::string& settingsPath) {
    if (!settingsPath.empty()) {
        // A missing configured file throws here rather than falling back to the default font. Only
        // existence is tested, so a directory or a file that is not a font passes.
        if (!std::filesystem::exists(settingsPath)) {
            throw std::runtime_error("UI font file not found: " + settingsPath);
        }
        return settingsPath;
    }
    const std::string found = SystemFontFile(kFamily);
    // An empty answer, or a path where nothing exists, falls through to the fixed path instead of
    // throwing.
    if (!found.empty() && std::filesystem::exists(found)) {
        return found;
    }
    if (std::filesystem::exists(kDebianPath)) {
        return std::string(kDebianPath);
    }
    throw std::runtime_error("No UI font found: looked for '" + std::string(kFamily) +
                             "' through fontconfig and at " + std::string(kDebianPath) +
                             " (Debian package fonts-dejavu-core)");
}

}  // namespace sixages
