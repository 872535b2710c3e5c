// In a browser the game's data comes in the page's data file, packed at /assets of the in-memory file
// system (see cmake/SixAgesWeb.cmake).
#include "engine/app/AssetsRoot.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace sixages {

std::string AssetsRoot() {
    constexpr const char* kRoot = "/assets";
    std::error_code error;
    if (!std::filesystem::is_directory(kRoot, error)) {
        throw std::runtime_error("the game's data folder /assets is missing from the page's data file");
    }
    return kRoot;
}

}  // namespace sixages
