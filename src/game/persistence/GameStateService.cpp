/*
 * Swaps whole state objects in and out of one cache, so a pointer taken earlier from GetData goes
 * stale after Initialize, Remove or SetAside.
 */
#include "game/persistence/GameStateService.h"

namespace sixages::game {
namespace {

std::shared_ptr<GameState> NewEmptyState() {
    return std::make_shared<GameState>(GameState::Empty());
}

}  // namespace

GameStateService::GameStateService(std::shared_ptr<IDao<GameState>> dao)
    : _dao(std::move(dao)), _cachedData(NewEmptyState()) {
    // The callback holds the subject, not the service, so a report arriving after the service is
    // gone still has a live target.
    _dao->ReportWrites([written = _written](const std::string& error) { written->OnNext(error); });
}

void GameStateService::Initialize() {
    _cachedData = _dao->Load();
    if (_cachedData == nullptr) {
        _cachedData = NewEmptyState();
    }
}

void GameStateService::Remove() {
    _cachedData = NewEmptyState();
    _dao->Remove();
}

void GameStateService::Save() {
    _dao->Save(*_cachedData);
}

void GameStateService::SetAside(std::string_view reason) {
    _cachedData = NewEmptyState();
    _dao->SetAside(reason);
}

}  // namespace sixages::game
