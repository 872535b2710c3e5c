// fontconfig answers every query with its closest font, so its answer only counts when the family it names
// is the one asked for; otherwise the fixed path of Debian's fonts-dejavu-core is tried.
#include "engine/ui/FontLocator.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fontconfig/fontconfig.h>

namespace sixages {
namespace {

constexpr std::string_view kFamily = "DejaVu Sans";
constexpr std::string_view kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Returns an empty string when fontconfig cannot start, finds nothing or offers another family;
// the caller treats all three alike.
std::string AskFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    std::string file;
    // FcNameParse expects a terminated string, which data() gives only because kFamily views a
    // whole literal.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily.data()));
    // Both substitutions must run before FcFontMatch, which expects a pattern already completed by
    // them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            kFamily == reinterpret_cast<const char*>(family)) {
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

}  // namespace

// A path given explicitly never falls back to another font: a missing file throws. Only an empty
// path starts the search.
std::string LocateDefaultFont(const std::string& settingsPath) {
    if (!settingsPath.empty()) {
        if (!std::filesystem::exists(settingsPath)) {
            throw std::runtime_error("UI font file not found: " + settingsPath);
        }
        return settingsPath;
    }
    const std::string found = AskFontconfig();
    // fontconfig may name a file that has since gone, so the answer is checked before it is used.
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
