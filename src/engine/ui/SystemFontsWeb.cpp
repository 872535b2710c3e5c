// A page has no font service to ask: the web build packs DejaVuSans.ttf into its data file at the path the
// Debian package gives it, where LocateDefaultFont looks next.
#include "engine/ui/SystemFonts.h"

namespace sixages {

std::string SystemFontFile(std::string_view) {
    return {};
}

}  // namespace sixages
