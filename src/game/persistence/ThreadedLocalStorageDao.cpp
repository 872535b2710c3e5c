// Each Save passes through three background steps (serialise, encode, write), each followed by a
// main-thread continuation that is only a few queue operations. A continuation holds the store weakly: a
// store dropped with saves in flight just lets them go. Serialising and encoding may overlap for several
// saves and finish in any order, so their results wait in `_inFlight` and enter the write queue in the
// order of the Save calls. A failed step is logged and releases what it held, so the next save is
// written; the store is never left marked as writing.
//
// A main file that cannot be read is set aside, and the same load goes on to the newest readable sibling:
// a complete ".new" (a write that stopped before its renames, so newer than anything else) or ".old".
// A restored ".new" becomes the main file, so that the next save's first step cannot overwrite it; a
// restored ".old" stays, since with no main file the next save leaves it alone.
#include "game/persistence/ThreadedLocalStorageDao.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "game/persistence/FileHandling.h"

namespace sixages::game {

ThreadedLocalStorage::ThreadedLocalStorage(
    std::shared_ptr<ISeparateThreadExecutor<std::string>> stringThreadExecutor,
    std::shared_ptr<ISeparateThreadExecutor<std::shared_ptr<DataPool>>> bytesThreadExecutor,
    std::shared_ptr<ISeparateThreadExecutor<>> separateThreadExecutor, const std::string& filename)
    : _stringThreadExecutor(std::move(stringThreadExecutor)),
      _bytesThreadExecutor(std::move(bytesThreadExecutor)),
      _separateThreadExecutor(std::move(separateThreadExecutor)),
      _paths(SaveFilePaths::For(std::filesystem::path(Application::PersistentDataPath()) / filename)) {
    // Two buffers to start with, so one can be written while the next save is encoded; Encode
    // makes another when both are out.
    _freeQueue.push(std::make_shared<DataPool>());
    _freeQueue.push(std::make_shared<DataPool>());
}

void ThreadedLocalStorage::SaveWith(std::function<std::string()> serialize) {
    const auto weak = weak_from_this();
    // An expired pointer means that no shared_ptr owns the store. Every continuation would then
    // fail to lock it and the save would vanish silently, so it is refused before anything is
    // queued.
    if (weak.expired()) {
        throw std::runtime_error("ThreadedLocalStorage must be owned by a std::shared_ptr to save");
    }
    // The place is taken before the work starts, which makes the order of _inFlight that of the
    // calls. The copied pointer keeps the entry usable after it leaves _inFlight.
    auto save = _inFlight.emplace_back(std::make_shared<PendingSave>());
    _stringThreadExecutor->Execute(
        std::move(serialize),
        [weak, save](std::string text) {
            if (const auto self = weak.lock()) {
                self->Encode(save, std::move(text));
            }
        },
        [weak, save](const std::string& message) {
            if (const auto self = weak.lock()) {
                self->LogFailure(message);
                // A null pool marks the place as finished with nothing to write; without it this
                // entry would hold back all later saves.
                self->Arrive(save, nullptr);
            }
        });
}

void ThreadedLocalStorage::Encode(const std::shared_ptr<PendingSave>& save, std::string text) {
    if (text.size() > kMaxFileSize) {
        LogFailure("the text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                   std::to_string(kMaxFileSize));
        Arrive(save, nullptr);
        return;
    }
    Pool pool;
    if (text.size() > DataPool::kBufferSize) {
        pool = std::make_shared<DataPool>(text.size());  // used once, never pooled
    } else if (_freeQueue.empty()) {
        pool = std::make_shared<DataPool>();
    } else {
        pool = std::move(_freeQueue.front());
        _freeQueue.pop();
    }
    const auto weak = weak_from_this();
    _bytesThreadExecutor->Execute(
        [pool, text = std::move(text)] {
            pool->Fill(text);
            return pool;
        },
        [weak, save](Pool filled) {
            if (const auto self = weak.lock()) {
                self->Arrive(save, std::move(filled));
            }
        },
        [weak, save, pool](const std::string& message) {
            if (const auto self = weak.lock()) {
                self->LogFailure(message);
                self->Release(pool);
                self->Arrive(save, nullptr);
            }
        });
}

// Results may come in any order but leave in call order. With saves A, B and C in flight, B
// arriving first only waits; when A arrives, the loop queues A and then B and stops at C.
void ThreadedLocalStorage::Arrive(const std::shared_ptr<PendingSave>& save, Pool pool) {
    save->pool = std::move(pool);
    save->ready = true;
    while (!_inFlight.empty() && _inFlight.front()->ready) {
        Pool next = std::move(_inFlight.front()->pool);
        _inFlight.pop_front();
        if (next) {
            Queue(std::move(next));
        }
    }
}

// One pool is written at a time and at most one waits. If 1 is being written and 2 waits, the
// arrival of 3 gives back 2's buffer and takes its place, so 2 is not written.
void ThreadedLocalStorage::Queue(Pool pool) {
    if (!_saveInProgress) {
        Write(std::move(pool));
        return;
    }
    if (_saveQueue) {
        Release(std::move(_saveQueue));  // the older waiting save is dropped
    }
    _saveQueue = std::move(pool);
}

void ThreadedLocalStorage::Write(Pool pool) {
    _saveInProgress = true;
    const auto weak = weak_from_this();
    _separateThreadExecutor->Execute([pool, paths = _paths] { WriteWithRotation(pool->Bytes(), paths); },
                                     [weak, pool] {
                                         if (const auto self = weak.lock()) {
                                             self->Written(pool);
                                             if (self->_report) {
                                                 self->_report({});
                                             }
                                         }
                                     },
                                     [weak, pool](const std::string& message) {
                                         if (const auto self = weak.lock()) {
                                             self->LogFailure(message);
                                             self->Written(pool);
                                         }
                                     });
}

// Runs after a failed write too: were the flag left set, later saves would only replace one
// another in _saveQueue. The exchange empties that slot before the next write starts.
void ThreadedLocalStorage::Written(const Pool& pool) {
    Release(pool);
    _saveInProgress = false;
    if (_saveQueue) {
        Write(std::exchange(_saveQueue, nullptr));
    }
}

// Only buffers of the standard size are kept for reuse; a larger one, made for a single long text,
// is freed with its last reference. The pool must not be null.
void ThreadedLocalStorage::Release(Pool pool) {
    if (pool->Buffer.size() == DataPool::kBufferSize) {
        _freeQueue.push(std::move(pool));
    }
}

void ThreadedLocalStorage::LogFailure(const std::string& message) const {
    Log::Error("Cannot save " + _paths.File.string() + ": " + message);
    if (_report) {
        _report(message);
    }
}

// The ".old" file is chosen only when the main file is missing, as after a crash between the two
// renames; with neither present the main path is returned.
const std::filesystem::path& ThreadedLocalStorage::ReadablePath() const {
    const bool onlyOld = !FileExists(_paths.File) && FileExists(_paths.OldFile);
    return onlyOld ? _paths.OldFile : _paths.File;
}

bool ThreadedLocalStorage::LoadWith(const std::function<void(const nlohmann::ordered_json&)>& read) const {
    if (!FileExists(_paths.File)) {
        return FileHandling::ReadJson(ReadablePath(), kMaxFileSize, read);
    }
    const auto failure = FileHandling::TryReadJson(_paths.File, kMaxFileSize, read);
    if (!failure) {
        return true;
    }
    const std::string line =
        "Cannot load " + _paths.File.string() + ": " + *failure + "; " + KeepAside(_paths.File);
    for (const std::filesystem::path* sibling : {&_paths.NewFile, &_paths.OldFile}) {
        if (FileExists(*sibling) && !FileHandling::TryReadJson(*sibling, kMaxFileSize, read)) {
            Log::Error(line + "; restored " + sibling->string() + " instead");
            PromoteNewFile(*sibling);
            return true;
        }
    }
    Log::Error(line);
    return false;
}

void ThreadedLocalStorage::PromoteNewFile(const std::filesystem::path& restored) const {
    if (restored != _paths.NewFile) {
        return;  // ".old" stays: with no main file the next save keeps it
    }
    try {
        MoveFile(_paths.NewFile, _paths.File);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
}

void ThreadedLocalStorage::SetFileAside(std::string_view reason) const {
    FileHandling::SetAside(ReadablePath(), "restore", reason);
}

// The ".old" file must go too, or ReadablePath would fall back to it once the main file is gone.
void ThreadedLocalStorage::RemoveFiles() {
    FileHandling::DeleteIfExists(_paths.File);
    FileHandling::DeleteIfExists(_paths.NewFile);
    FileHandling::DeleteIfExists(_paths.OldFile);
}

}  // namespace sixages::game
