/*
 * Records the running version at start; GetVersion parses the application's own text, so it does
 * not depend on Initialize.
 */
#include "game/persistence/AppVersionService.h"

#include "engine/app/Application.h"

namespace sixages::game {

void AppVersionService::Initialize() {
    _prefs->SetValue("AppVersion", Application::Version());
    _prefs->Save();
}

Version AppVersionService::GetVersion() const {
    return Version::FromString(Application::Version());
}

}  // namespace sixages::game
