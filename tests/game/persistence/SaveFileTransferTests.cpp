// The save file a player exports and imports: written from the cached records, read back into another
// game's services, and refused whole (nothing stored) when any check fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/persistence/GameStateJson.h"
#include "game/persistence/JsonSettings.h"
#include "game/persistence/SaveFileTransfer.h"

namespace sixages::game {
namespace {

// Progress kept in memory. The count of saves lets a test tell a refused import, which must leave
// it at 0, from an accepted one.
class FakePlayerData final : public ICommonPlayerDataService<CommonPlayerData> {
public:
    std::shared_ptr<CommonPlayerData> GetData() override { return data; }
    void Save(std::shared_ptr<CommonPlayerData> value) override {
        // The pointer is replaced, so a record someone obtained earlier through GetData keeps its
        // old contents.
        data = std::move(value);
        ++saves;
    }
    void Remove() override { data = std::make_shared<CommonPlayerData>(); }

    std::shared_ptr<CommonPlayerData> data = std::make_shared<CommonPlayerData>();
    int saves = 0;
};

// The saved world kept in memory. Save takes no argument, so an import has to put the new world
// into the record from GetData before it calls Save. Saves and removals are counted apart because
// an import ends in one or the other, depending on whether the file holds a world.
class FakeGameState final : public IGameStateService<GameState> {
public:
    std::shared_ptr<GameState> GetData() override { return data; }
    void Remove() override {
        data = std::make_shared<GameState>(GameState::Empty());
        ++removes;
    }
    void Save() override { ++saves; }
    void SetAside(std::string_view) override {}
    Subject<std::string>& Written() override { return written; }

    Subject<std::string> written;
    std::shared_ptr<GameState> data = std::make_shared<GameState>(GameState::Empty());
    int saves = 0;
    int removes = 0;
};

struct Game {
    std::shared_ptr<FakePlayerData> playerData = std::make_shared<FakePlayerData>();
    std::shared_ptr<FakeGameState> gameState = std::make_shared<FakeGameState>();
    // Must stay the last member: members are initialised in declaration order, and this one takes
    // the two services above.
    SaveFileTransfer transfer{playerData, gameState};
};

// Two records that fill different optional fields, so the round trip also covers fields left
// unset. Timer takes minutes, seconds, hours: Timer(3, 20, 5) is 05:03:20.
GameState AWorld() {
    SaveState camera;
    camera.Prefab = "MainCamera";
    camera.Uid = Uid(0);
    camera.Position = Vector3(1.5f, 15.0f, -2.25f);
    SaveState timer;
    timer.Timer = Timer(3, 20, 5);
    timer.Uid = Uid(1);
    GameState state = GameState::Empty();
    state.SaveState = std::make_shared<const std::vector<SaveState>>(std::vector<SaveState>{camera, timer});
    return state;
}

// The records sit behind a shared pointer, so comparing the JSON text compares their contents and
// not which list object is held.
std::string WorldText(const GameState& state) {
    return SharedJsonSettings::Write(JsonRecord<GameState>::Write(state));
}

TEST(SaveFileTransfer, AnExportReadIntoAnotherGameRestoresProgressAndWorld) {
    Game from;
    *from.playerData->data = CommonPlayerData{3, 7, 2, false, false, {}};
    *from.gameState->data = AWorld();
    const std::string file = from.transfer.Write();

    // A second set of services that shares nothing with the first except the text, so whatever it
    // ends up with came from the file. Read returns no value on success and the reason when it
    // refuses.
    Game to;
    EXPECT_EQ(to.transfer.Read(file), std::nullopt);
    EXPECT_EQ(*to.playerData->data, *from.playerData->data);
    EXPECT_EQ(to.playerData->saves, 1);
    EXPECT_EQ(WorldText(*to.gameState->data), WorldText(AWorld()));
    EXPECT_EQ(to.gameState->saves, 1);
}

TEST(SaveFileTransfer, AFileWithoutASavedWorldRemovesTheStoredOne) {
    Game from;
    from.playerData->data->CurrentLevel = 1;
    const std::string file = from.transfer.Write();
    Game to;
    *to.gameState->data = AWorld();
    // The exported world is empty, so the import has to call Remove. Keeping the stored world
    // would pair the imported progress with another game's world.
    EXPECT_EQ(to.transfer.Read(file), std::nullopt);
    EXPECT_EQ(to.gameState->removes, 1);
    EXPECT_TRUE(to.gameState->data->IsNewGame());
    EXPECT_EQ(to.playerData->data->CurrentLevel, 1);
}

TEST(SaveFileTransfer, AFileThatFailsAnyCheckIsRefusedWholeAndStoresNothing) {
    // Ends in a comma with the object still open, so each row that uses it adds its records and
    // the closing brace. Format and version are right in those rows, which moves the failure on to
    // the records.
    const std::string head = R"({"format":"Six Ages save","version":1,)";
    const std::string world = R"("gameState":{"SaveState":[]})";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"not json", "syntax"},
        {R"({"format":"Another game","version":1})", "not a saved game of Six Ages"},
        {R"(["Six Ages save"])", "not a saved game of Six Ages"},
        {R"({"format":"Six Ages save","version":2,"commonPlayerData":{},"gameState":{}})", "version 2"},
        {head + world + "}", "commonPlayerData"},
        {head + R"("commonPlayerData":{}})", "gameState"},
        {head + R"("commonPlayerData":{"CurrentLevel":9},)" + world + "}", "CurrentLevel"},
        {head + R"("commonPlayerData":{},"gameState":{"Player":{"Position":"1|2|3"}}})", "Player"},
        {head + R"("commonPlayerData":)" + std::string(100, '[') + std::string(100, ']') + "," + world + "}",
         "nests deeper than 64"},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters so that the long nested row does not flood the failure output.
        SCOPED_TRACE(c.text.substr(0, 80));
        // New services for each row start the counters at 0, and the stored world gives a partly
        // applied import something to damage.
        Game game;
        *game.gameState->data = AWorld();
        const auto refusal = game.transfer.Read(c.text);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
        EXPECT_EQ(game.playerData->saves, 0);
        // Neither count can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(game.gameState->saves + game.gameState->removes, 0);
        EXPECT_EQ(WorldText(*game.gameState->data), WorldText(AWorld()));
    }
}

TEST(SaveFileTransfer, AFileOverTheLimitIsRefusedBeforeParsing) {
    Game game;
    // One byte over the limit. Blanks alone are not valid JSON either, so the wording of the
    // refusal is what shows that the size check came before the parser.
    const auto refusal = game.transfer.Read(std::string(SaveFileTransfer::kMaxBytes + 1, ' '));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("more than the limit"), std::string::npos) << *refusal;
}

}  // namespace
}  // namespace sixages::game
