// The browser's transfers go through its fetch (emscripten's fetch API), run synchronously on the transfer's
// own thread, a worker, so the rest of the module is the same as on the desktop. The browser itself keeps TLS
// checks on and applies the page's origin rules (CORS); the body limit is checked once the body is in. Error
// texts name the address redacted.
#include "engine/net/HttpTransfer.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>

#include "engine/net/RedactedUrl.h"

namespace sixages {

HttpResponse RunTransfer(const HttpRequest& request) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attributes.timeoutMSecs = static_cast<unsigned long>(request.Timeout.count());
    HttpResponse response;
    const std::string shown = RedactedUrl(request.Url);
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.Url.c_str());
    if (fetch == nullptr) {
        response.Error = "cannot start a transfer of " + shown;
        return response;
    }
    response.StatusCode = fetch->status;
    if (fetch->status == 0) {
        response.Error = "the browser could not fetch " + shown + " (offline, refused or not allowed)";
    } else if (fetch->numBytes > request.MaxBodyBytes) {
        response.Error = "the answer of " + shown + " is longer than " +
                         std::to_string(request.MaxBodyBytes) + " bytes and was cut off";
    } else if (fetch->status >= 400) {
        response.Error = "HTTP " + std::to_string(fetch->status) + " from " + shown;
    } else {
        response.Body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    return response;
}

}  // namespace sixages
