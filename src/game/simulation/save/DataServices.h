#pragma once
/// The data services the simulation reads and writes through: the saved game and the player's progress.
/// Their implementations, with files and background writes, are in game/persistence.

#include <memory>
#include <string>
#include <string_view>

#include "engine/rx/Subject.h"

namespace sixages::game {

/// The saved game, loaded once at start-up and cached. Main thread only.
template <class T>
class IGameStateService {
public:
    virtual ~IGameStateService() = default;
    /// The cached state; changes to it are kept by the next Save.
    virtual std::shared_ptr<T> GetData() = 0;
    /// Forgets the saved game: the cache becomes an empty state and the stored files are deleted.
    virtual void Remove() = 0;
    /// Stores the cached state; it reaches the disk a few frames later.
    virtual void Save() = 0;
    /// Each save's outcome once the store has it: an empty text when the file is written, else what went
    /// wrong. On the main thread.
    virtual Subject<std::string>& Written() = 0;
    /// The cached state cannot be restored (`reason`): the cache becomes an empty state and the stored
    /// file is renamed aside, never deleted, with one error line naming it and the reason.
    virtual void SetAside(std::string_view reason) = 0;
};

/// The player's progress across runs, loaded on first use and cached. Main thread only.
template <class T>
class ICommonPlayerDataService {
public:
    virtual ~ICommonPlayerDataService() = default;
    /// The cached record (loaded, or a new one with defaults); callers may change it and then Save it.
    virtual std::shared_ptr<T> GetData() = 0;
    /// Caches `value` and writes it.
    virtual void Save(std::shared_ptr<T> value) = 0;
    /// Forgets the cache and deletes the stored file.
    virtual void Remove() = 0;
};

}  // namespace sixages::game
