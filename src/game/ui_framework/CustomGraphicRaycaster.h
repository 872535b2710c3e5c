#pragma once
/// CustomGraphicRaycaster: a graphic raycaster whose hits can be blocked or filtered by object.

#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "game/ui_framework/IUiFilter.h"

namespace sixages::game {

/// Behaves as the engine's raycaster while neither BlockAll nor a filter is set. Only the hits it adds
/// itself are dropped, never those of other raycasters in the same list.
class CustomGraphicRaycaster final : public GraphicRaycaster, public IUiFilter {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    bool BlockAll() const override { return _blockAll; }
    void SetBlockAll(bool block) override { _blockAll = block; }
    void SetFilter(std::span<const int> ids) override;
    void DropFilter() override { _filter.clear(); }

private:
    std::vector<int> _filter;
    bool _blockAll = false;
};

}  // namespace sixages::game
