// An imported file is read whole before anything is stored, so a file that fails any check leaves the
// player's progress and world as they were.
#include "game/persistence/SaveFileTransfer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/json/JsonText.h"
#include "engine/json/LimitedText.h"
#include "game/persistence/FileHandling.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/JsonSettings.h"
#include "game/persistence/PlayerDataJson.h"

namespace sixages::game {
namespace {

const nlohmann::ordered_json& Member(const nlohmann::ordered_json& document, const char* name) {
    if (!document.contains(name)) {
        throw std::invalid_argument(std::string("it has no \"") + name + "\"");
    }
    return document[name];
}

}  // namespace

SaveFileTransfer::SaveFileTransfer(std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                                   std::shared_ptr<IGameStateService<GameState>> gameState)
    : _playerData(std::move(playerData)), _gameState(std::move(gameState)) {}

std::string SaveFileTransfer::Write() const {
    // Each record in the form of its own file: the progress with every field, the world with its nulls and
    // defaults left out (a default progress field such as FirstStart false must not read back as true).
    const nlohmann::ordered_json head{{"format", kFormat}, {"version", kVersion}};
    std::string text = WriteJsonText(head);
    text.pop_back();
    return text + ",\"commonPlayerData\":" +
           WriteJsonText(JsonRecord<CommonPlayerData>::Write(*_playerData->GetData())) + ",\"gameState\":" +
           SharedJsonSettings::Write(JsonRecord<GameState>::Write(*_gameState->GetData())) + "}";
}

std::optional<std::string> SaveFileTransfer::Read(std::string_view text) {
    try {
        CheckLimitedText(text, {kMaxBytes, FileHandling::kMaxJsonDepth});
        const nlohmann::ordered_json document = ReadJsonText(text);
        if (!document.is_object() || document.value("format", nlohmann::ordered_json()) != kFormat) {
            return std::string("it is not a saved game of Six Ages");
        }
        if (Member(document, "version") != kVersion) {
            return "it is of version " + Member(document, "version").dump() + "; this game reads version " +
                   std::to_string(kVersion);
        }
        auto progress = std::make_shared<CommonPlayerData>(
            JsonRecord<CommonPlayerData>::Read(Member(document, "commonPlayerData")));
        GameState world = JsonRecord<GameState>::Read(Member(document, "gameState"));
        _playerData->Save(std::move(progress));
        if (world.IsNewGame()) {
            _gameState->Remove();
        } else {
            *_gameState->GetData() = std::move(world);
            _gameState->Save();
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace sixages::game
