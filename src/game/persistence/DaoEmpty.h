#pragma once
/// DaoEmpty: a data-access object that keeps its record in memory only, for runs that must not touch files.

#include <memory>
#include <string>

#include "game/persistence/IDao.h"

namespace sixages::game {

/// Save keeps a copy, Load returns it (the same object each time), Remove forgets it.
template <class T>
class DaoEmpty final : public IDao<T> {
public:
    /// Takes a file name as the file-backed stores do, and ignores it.
    explicit DaoEmpty(const std::string& /*filename*/ = {}) {}

    /// Always empty: nothing is stored in a file.
    const std::string& FilePath() const { return kNoPath; }
    void Save(const T& entity) override {
        _data = std::make_shared<T>(entity);
        if (_report) {
            _report({});
        }
    }
    std::shared_ptr<T> Load() override { return _data; }
    void Remove() override { _data = nullptr; }
    /// Forgets the record: there is no file to keep.
    void SetAside(std::string_view) override { _data = nullptr; }
    void ReportWrites(std::function<void(const std::string& error)> report) override {
        _report = std::move(report);
    }

private:
    static inline const std::string kNoPath;
    std::shared_ptr<T> _data;
    std::function<void(const std::string& error)> _report;
};

}  // namespace sixages::game
