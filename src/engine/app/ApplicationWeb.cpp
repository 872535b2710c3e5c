// In a browser the data directory is the page's IndexedDB-backed folder (the page mounts /sixages and loads
// it before the game starts), and a URL opens in a new tab that gets no handle on the game's page.
#include <emscripten/emscripten.h>

#include "engine/app/ApplicationPlatform.h"

namespace sixages {
namespace {

// With "noopener" window.open always answers null, so there is nothing to tell a blocked pop-up by.
EM_JS(void, OpenInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

std::string DefaultDataPath() {
    return "/sixages/files";
}

bool LaunchURL(const std::string& url) {
    OpenInNewTab(url.c_str());
    return true;
}

}  // namespace sixages
