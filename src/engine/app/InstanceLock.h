#pragma once
/// InstanceLock: one running game per data directory, so two never write the same saves.

#include <optional>
#include <string>

namespace sixages {

/// Claims `dataDirectory` for this run until the process (or page) ends. nullopt when it is this run's;
/// otherwise the message that says another instance has it. Main thread, once, before anything is read.
std::optional<std::string> ClaimInstance(const std::string& dataDirectory);

}  // namespace sixages
