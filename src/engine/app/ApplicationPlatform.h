#pragma once
/// ApplicationPlatform: the parts of Application that differ between the desktop and the browser.

#include <string>

namespace sixages {

/// The platform's default data directory (see Application::DefaultPersistentDataPath).
std::string DefaultDataPath();
/// Hands `url`, which Application::IsOpenableURL allows, to the platform's opener; whether it started.
bool LaunchURL(const std::string& url);

}  // namespace sixages
