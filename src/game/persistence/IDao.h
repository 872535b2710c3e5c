#pragma once
/// IDao: the data-access object that stores one record of type T.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sixages::game {

/// Stores, loads and removes one record. Main thread only.
template <class T>
class IDao {
public:
    virtual ~IDao() = default;
    /// Stores `entity`; a store that writes later keeps its own copy.
    virtual void Save(const T& entity) = 0;
    /// The stored record, or null when there is none or it cannot be read.
    virtual std::shared_ptr<T> Load() = 0;
    /// Deletes the stored record.
    virtual void Remove() = 0;
    /// The stored record loaded but cannot be used (`reason`): its file is renamed aside, never deleted, and
    /// one error line names it and the reason.
    virtual void SetAside(std::string_view reason) = 0;
    /// From now on `report` hears, on the main thread, of every Save that reached its storage (with an
    /// empty text) or failed (with what went wrong); it replaces an earlier one.
    virtual void ReportWrites(std::function<void(const std::string& error)> report) = 0;
};

}  // namespace sixages::game
