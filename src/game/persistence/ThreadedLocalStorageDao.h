#pragma once
/// ThreadedLocalStorageDao: stores one record in a file of the persistent-data directory, serialising,
/// encoding and writing it on background threads and replacing the file through ".new" and ".old".

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/Deps.h"
#include "game/persistence/DataPool.h"
#include "game/persistence/IDao.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/JsonSettings.h"
#include "game/persistence/SaveFileRotation.h"
#include "game/persistence/SeparateThreadExecutor.h"

namespace sixages::game {

/// The part of the threaded store that does not depend on the record type: pools, queues, the write and
/// the file reads. Must be owned by a std::shared_ptr; continuations that arrive after it is gone do
/// nothing. Main thread only; each background step touches only what it was handed.
class ThreadedLocalStorage : public std::enable_shared_from_this<ThreadedLocalStorage> {
public:
    /// Largest text the store writes or reads; a larger save is refused, since it could not be read back.
    /// [Units: bytes]
    static constexpr std::size_t kMaxFileSize = 64u * 1024u * 1024u;

    virtual ~ThreadedLocalStorage() = default;

    /// The file and its ".new" and ".old" siblings.
    const SaveFilePaths& Paths() const { return _paths; }
    /// True while a save is being serialised, encoded, waiting or written.
    bool HasPendingSaves() const { return !_inFlight.empty() || _saveInProgress || _saveQueue != nullptr; }
    /// Number of pools waiting for reuse (two when idle).
    std::size_t IdlePoolCount() const { return _freeQueue.size(); }
    /// Hears of every write that replaced the file (an empty text) and of every failed step (its message).
    void SetWriteReport(std::function<void(const std::string& error)> report) { _report = std::move(report); }

protected:
    /// Paths: the persistent-data directory joined with `filename`.
    ThreadedLocalStorage(
        std::shared_ptr<ISeparateThreadExecutor<std::string>> stringThreadExecutor,
        std::shared_ptr<ISeparateThreadExecutor<std::shared_ptr<DataPool>>> bytesThreadExecutor,
        std::shared_ptr<ISeparateThreadExecutor<>> separateThreadExecutor, const std::string& filename);

    /// Runs `serialize` on a background thread, then encodes, queues and writes its text. Saves reach the
    /// write in the order of these calls; while a write runs, one save waits and a newer one replaces it.
    /// Throws std::runtime_error when the store is not owned by a std::shared_ptr.
    void SaveWith(std::function<std::string()> serialize);
    /// Reads the main file, or the ".old" file when there is no main file, and calls `read` with its JSON.
    /// A main file that cannot be read is set aside and the newest readable sibling (a complete ".new",
    /// else ".old") is read instead, with one error line naming both files. False when nothing could be
    /// read, with one error line naming the file.
    bool LoadWith(const std::function<void(const nlohmann::ordered_json&)>& read) const;
    /// Deletes the main, the ".new" and the ".old" file.
    void RemoveFiles();
    /// Renames the file LoadWith reads aside, with one error line naming it and `reason`.
    void SetFileAside(std::string_view reason) const;

private:
    using Pool = std::shared_ptr<DataPool>;
    /// One save between its Save call and the write queue; `pool` stays null if a step failed.
    struct PendingSave {
        Pool pool;
        bool ready = false;
    };

    void Encode(const std::shared_ptr<PendingSave>& save, std::string text);
    void Arrive(const std::shared_ptr<PendingSave>& save, Pool pool);
    void Queue(Pool pool);
    void Write(Pool pool);
    void Written(const Pool& pool);
    void Release(Pool pool);
    void LogFailure(const std::string& message) const;
    const std::filesystem::path& ReadablePath() const;
    void PromoteNewFile(const std::filesystem::path& restored) const;

    std::shared_ptr<ISeparateThreadExecutor<std::string>> _stringThreadExecutor;
    std::shared_ptr<ISeparateThreadExecutor<std::shared_ptr<DataPool>>> _bytesThreadExecutor;
    std::shared_ptr<ISeparateThreadExecutor<>> _separateThreadExecutor;
    std::queue<Pool> _freeQueue;
    Pool _saveQueue;  // the one encoded save waiting for the write in progress, if any
    std::deque<std::shared_ptr<PendingSave>> _inFlight;  // in Save order, until they reach the queue
    SaveFilePaths _paths;
    std::function<void(const std::string& error)> _report;
    bool _saveInProgress = false;
};

/// The threaded store of records of type T (written with the shared JSON settings, see JsonRecord).
template <class T>
class ThreadedLocalStorageDao final : public ThreadedLocalStorage, public IDao<T> {
public:
    using Dependencies =
        di::Deps<ISeparateThreadExecutor<std::string>, ISeparateThreadExecutor<std::shared_ptr<DataPool>>,
                 ISeparateThreadExecutor<>>;
    /// See ThreadedLocalStorage: the file is the persistent-data directory joined with `filename`.
    ThreadedLocalStorageDao(
        std::shared_ptr<ISeparateThreadExecutor<std::string>> stringThreadExecutor,
        std::shared_ptr<ISeparateThreadExecutor<std::shared_ptr<DataPool>>> bytesThreadExecutor,
        std::shared_ptr<ISeparateThreadExecutor<>> separateThreadExecutor, const std::string& filename)
        : ThreadedLocalStorage(std::move(stringThreadExecutor), std::move(bytesThreadExecutor),
                               std::move(separateThreadExecutor), filename) {}

    /// Copies `entity` (cheaply for a GameState) and writes it a few frames later.
    void Save(const T& entity) override {
        SaveWith([record = std::make_shared<const T>(entity)] {
            return SharedJsonSettings::Write(JsonRecord<T>::Write(*record));
        });
    }
    /// Synchronous; null, with one error line, when there is no file or it cannot be read.
    std::shared_ptr<T> Load() override {
        std::shared_ptr<T> record;
        LoadWith([&record](const nlohmann::ordered_json& json) {
            record = std::make_shared<T>(JsonRecord<T>::Read(json));
        });
        return record;
    }
    void Remove() override { RemoveFiles(); }
    void SetAside(std::string_view reason) override { SetFileAside(reason); }
    void ReportWrites(std::function<void(const std::string& error)> report) override {
        SetWriteReport(std::move(report));
    }
};

}  // namespace sixages::game
