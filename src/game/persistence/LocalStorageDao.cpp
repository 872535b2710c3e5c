/*
 * Does the file work for the typed store, which passes in callbacks that turn its record into text
 * or build it from JSON.
 */
#include "game/persistence/LocalStorageDao.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/persistence/FileHandling.h"

namespace sixages::game {

LocalStorage::LocalStorage(std::string filename) : _filePath(Application::PersistentDataPath() + filename) {
    FileHandling::RemoveStaleTemporaries(_filePath);
}

std::string LocalStorage::SaveWith(const std::function<std::string()>& serialize) const {
    std::string text;
    try {
        // The text is complete before the file is touched, so a record refused here leaves the
        // earlier save in place.
        text = serialize();
    } catch (const std::invalid_argument& error) {
        Log::Error("Cannot save " + _filePath + ": " + error.what());
        return error.what();
    }
    FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(_filePath, text);
    return {};
}

bool LocalStorage::LoadWith(const std::function<void(const nlohmann::ordered_json&)>& read) const {
    // Load's callback sets its record only once the conversion has finished, so a throw midway
    // leaves it null.
    return FileHandling::ReadJson(_filePath, kMaxFileSize, read);
}

void LocalStorage::RemoveFile() const {
    FileHandling::DeleteIfExists(_filePath);
}

void LocalStorage::SetFileAside(std::string_view reason) const {
    FileHandling::SetAside(_filePath, "use", reason);
}

}  // namespace sixages::game
