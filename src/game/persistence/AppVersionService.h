#pragma once
/// AppVersionService: remembers the application version of the last start and gives the running one.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/persistence/IPlayerPrefsManager.h"
#include "game/persistence/Version.h"

namespace sixages::game {

/// Key "AppVersion" (string). Main thread only.
class AppVersionService final : public IInitializable {
public:
    using Dependencies = di::Deps<IPlayerPrefsManager>;
    explicit AppVersionService(std::shared_ptr<IPlayerPrefsManager> prefs) : _prefs(std::move(prefs)) {}

    /// Stores the running application's version text and saves the preferences.
    void Initialize() override;
    /// The running application's version (not the stored one).
    Version GetVersion() const;

private:
    std::shared_ptr<IPlayerPrefsManager> _prefs;
};

}  // namespace sixages::game
