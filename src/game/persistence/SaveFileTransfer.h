#pragma once
/// SaveFileTransfer: the player's progress and saved world as one file to take out of the game and bring
/// back (on another browser, another phone).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Deps.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// The file is one JSON object: {"format":"Six Ages save","version":1,"commonPlayerData":{..},
/// "gameState":{..}}, the two records in the stored files' own forms. Main thread only.
class SaveFileTransfer {
public:
    /// The name a saved file is offered under.
    static constexpr const char* kFileName = "six-ages-save.json";
    /// What the "format" member says.
    static constexpr const char* kFormat = "Six Ages save";
    /// The version written and the only one read.
    static constexpr int kVersion = 1;
    /// Largest file read: the two stores' limits together. [Units: bytes]
    static constexpr std::size_t kMaxBytes = 65u * 1024u * 1024u;

    using Dependencies = di::Deps<ICommonPlayerDataService<CommonPlayerData>, IGameStateService<GameState>>;
    SaveFileTransfer(std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                     std::shared_ptr<IGameStateService<GameState>> gameState);

    /// The cached progress and saved world as the file's text.
    std::string Write() const;
    /// Checks `text` as the stored files are checked on loading (size and nesting first, then every record
    /// and invariant); when it passes, stores its progress and saved world (none in the file removes the
    /// stored one) and returns nullopt. Otherwise stores nothing and returns the reason.
    std::optional<std::string> Read(std::string_view text);

private:
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<IGameStateService<GameState>> _gameState;
};

}  // namespace sixages::game
