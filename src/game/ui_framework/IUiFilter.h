#pragma once
/// IUiFilter: blocks pointer hits on a canvas, or lets through only hits on chosen objects.

#include <span>
#include <vector>

namespace sixages::game {

/// Objects are named by instance id.
class IUiFilter {
public:
    virtual ~IUiFilter() = default;
    /// Whether every hit is dropped.
    virtual bool BlockAll() const = 0;
    virtual void SetBlockAll(bool block) = 0;
    /// Adds `ids` to the objects whose hits are kept (the filter only grows until DropFilter).
    virtual void SetFilter(std::span<const int> ids) = 0;
    /// Keeps every hit again.
    virtual void DropFilter() = 0;
};

/// Forwards filter requests to one IUiFilter.
class UiFilterManager {
public:
    /// `filter` must outlive this.
    explicit UiFilterManager(IUiFilter& filter) : _filter(filter) {}
    /// IUiFilter::SetFilter.
    void SetFilter(const std::vector<int>& ids) { _filter.SetFilter(ids); }
    /// IUiFilter::DropFilter.
    void DropFilter() { _filter.DropFilter(); }

private:
    IUiFilter& _filter;
};

}  // namespace sixages::game
