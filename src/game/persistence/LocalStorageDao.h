#pragma once
/// LocalStorageDao: stores one plain record as the engine's JSON text, in a file whose path is the
/// persistent-data directory with the file name appended directly (no separator), replaced atomically.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"
#include "game/persistence/IDao.h"
#include "game/persistence/JsonRecord.h"

namespace sixages::game {

/// The part of the plain store that does not depend on the record type. Main thread only.
class LocalStorage {
public:
    /// Largest file the store reads; larger ones load as no record. [Units: bytes]
    static constexpr std::size_t kMaxFileSize = 1024u * 1024u;

    /// The persistent-data directory path followed directly by `filename`: for a directory ending in
    /// "files" and "commonPlayerData", the sibling file "filescommonPlayerData". Temporary files that
    /// interrupted writes of it left behind are deleted.
    explicit LocalStorage(std::string filename);

    /// Where the record is stored.
    const std::string& FilePath() const { return _filePath; }

protected:
    /// Writes the text `serialize` gives, replacing the file atomically; an empty text when written, else
    /// what went wrong, which is also logged.
    std::string SaveWith(const std::function<std::string()>& serialize) const;
    /// Calls `read` with the file's JSON; false when there is no file or reading fails (either logged).
    bool LoadWith(const std::function<void(const nlohmann::ordered_json&)>& read) const;
    /// Deletes the file if there is one; failures are logged.
    void RemoveFile() const;
    /// Renames the file aside with one error line naming it and `reason`.
    void SetFileAside(std::string_view reason) const;

private:
    std::string _filePath;
};

/// The plain store of records of type T: every field written, in declaration order (see JsonRecord).
template <class T>
class LocalStorageDao final : public LocalStorage, public IDao<T> {
public:
    using LocalStorage::LocalStorage;

    void Save(const T& vo) override {
        const std::string error = SaveWith([&vo] { return WriteJsonText(JsonRecord<T>::Write(vo)); });
        if (_report) {
            _report(error);
        }
    }
    /// A new record from the file; null, with one error line, when there is none or it cannot be read.
    /// Missing fields keep their defaults.
    std::shared_ptr<T> Load() override {
        std::shared_ptr<T> record;
        LoadWith([&record](const nlohmann::ordered_json& json) {
            record = std::make_shared<T>(JsonRecord<T>::Read(json));
        });
        return record;
    }
    void Remove() override { RemoveFile(); }
    void SetAside(std::string_view reason) override { SetFileAside(reason); }
    void ReportWrites(std::function<void(const std::string& error)> report) override {
        _report = std::move(report);
    }

private:
    std::function<void(const std::string& error)> _report;
};

}  // namespace sixages::game
