#pragma once
/// SystemFonts: asks the platform's font service for the file of a font family.

#include <string>
#include <string_view>

namespace sixages {

/// The file of `family` as the platform's font service names it; empty when it has none, or no service.
std::string SystemFontFile(std::string_view family);

}  // namespace sixages
