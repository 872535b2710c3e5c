// The document's own pointer is the empty string, which would read as a missing part of the message, so
// it is printed as "/" instead.
#include "engine/json/JsonError.h"

#include <string>

namespace sixages {

void FailAt(std::string_view file, std::string_view pointer, std::string_view what) {
    std::string message(file);
    message.append(": ").append(pointer.empty() ? "/" : pointer).append(": ").append(what);
    throw JsonError(message);
}

}  // namespace sixages
