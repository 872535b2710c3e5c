#pragma once
/// FontLocator: finds the file of the default UI font on this system.

#include <string>

namespace sixages {

/// `settingsPath` when it is not empty (std::runtime_error naming it when it does not exist); else the file
/// fontconfig gives for the family DejaVu Sans, else the Debian path of DejaVuSans.ttf; std::runtime_error
/// naming what was looked for when neither exists.
std::string LocateDefaultFont(const std::string& settingsPath);

}  // namespace sixages
