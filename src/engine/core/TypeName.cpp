/*
 * Asks the C++ ABI runtime for a type's readable name and returns a copy.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sixages {

std::string DemangleTypeName(const char* mangledName) {
    int status = 0;
    // The ABI call mallocs its result, hence std::free; on failure the result is null, so status
    // decides before it is read.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(readable.get()) : std::string(mangledName);
}

}  // namespace sixages
