/*
 * Pins down the JSON text of a GameState in both directions: the exact characters written, what
 * reading tolerates and what it refuses with std::invalid_argument. Most tests build records, pass
 * them through the Write and Read helpers and compare the text or the members that come back. The
 * expected strings fix member order and number format too, so a change to either in the writer
 * shows up here. The last tests cover number formatting under a foreign locale and the converters
 * for single values.
 */
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ParamNames.h"
#include "engine/json/JsonText.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/JsonSettings.h"

namespace sixages::game {
namespace {

std::string Write(const GameState& state) {
    return SharedJsonSettings::Write(JsonRecord<GameState>::Write(state));
}

// Parsing the text and checking its shape are separate steps, and the refusal tests accept
// std::invalid_argument from either.
GameState Read(const std::string& text) {
    return JsonRecord<GameState>::Read(ReadJsonText(text));
}

// The list is held through a shared pointer to const, so a state made here always has a list, even
// an empty one. A default GameState has a null pointer instead.
GameState StateOf(std::vector<SaveState> records) {
    return GameState{std::make_shared<const std::vector<SaveState>>(std::move(records))};
}

// Zero numbers are left out but the object around them stays: Uid(0) becomes {} and the clock
// loses its Hours. Members that were never set, such as the clock's Prefab, do not appear at all.
TEST(GameStateJson, TheSavedCameraAndClockAreWrittenByteForByte) {
    SaveState camera;
    camera.Prefab = "MainCamera";
    camera.Uid = Uid(0);
    SaveState clock;
    clock.Timer = Timer(1, 5, 0);
    clock.Uid = Uid(1);
    EXPECT_EQ(
        Write(StateOf({camera, clock})),
        R"({"SaveState":[{"Prefab":"MainCamera","Uid":{}},{"Timer":{"Minutes":1,"Seconds":5},"Uid":{"_value":1}}]})");
}

// Absent and zero must stay distinct. A null list drops the member while an empty one writes [],
// and an empty Timer object reads back as a clock that is set to zero, not as no clock.
TEST(GameStateJson, EmptyAndNullListsAndAZeroClockKeepTheirShape) {
    EXPECT_EQ(Write(GameState::Empty()), R"({"SaveState":[]})");
    EXPECT_EQ(Write(GameState{}), "{}");
    SaveState zero;
    zero.Timer = Timer::Zero();
    EXPECT_EQ(Write(StateOf({zero})), R"({"SaveState":[{"Timer":{}}]})");
    const GameState read = Read(R"({"SaveState":[{"Timer":{}}]})");
    ASSERT_TRUE(read.SaveState->front().Timer);
    EXPECT_TRUE(read.SaveState->front().Timer->Equals(Timer::Zero()));
    EXPECT_EQ(Read("{}").SaveState, nullptr);
}

// The assignments are deliberately in another order than the expected text, which follows the
// writer's own order. Timer takes minutes, seconds, hours, so (59, 58, 23) is written as Hours 23,
// Minutes 59, Seconds 58. An empty Prefab is still written because it is set, whereas the second
// record has nothing set and becomes {}.
TEST(GameStateJson, EveryMemberIsWrittenInItsOrderAndReadsBack) {
    SaveState full;
    full.Prefab = "";
    full.IsCamera = true;
    full.Timer = Timer(59, 58, 23);
    full.Rotation = Quaternion{0.5f, -0.25f, 0.0f, 1.0f};
    full.Uid = Uid(-7);
    full.Position = Vector3{0.1f, 15.0f, -1234567.0f};
    const std::string text = Write(StateOf({full, SaveState{}}));
    EXPECT_EQ(text,
              R"({"SaveState":[{"Prefab":"","IsCamera":true,"Timer":{"Hours":23,"Minutes":59,"Seconds":58},)"
              R"("Rotation":"0.5|-0.25|0|1","Uid":{"_value":-7},"Position":"0.1|15|-1234567"},{}]})");
    EXPECT_EQ(Write(Read(text)), text);
}

// A null Prefab counts as not set, just like the missing Timer.
TEST(GameStateJson, ReadingTakesMembersInAnyOrderAndSkipsUnknownOnes) {
    const GameState read = Read(
        R"({"Extra":[1,2],"SaveState":[{"Position":"1|2|3","Uid":{"_value":4},"Prefab":null,"Note":"x"}]})");
    ASSERT_EQ(read.SaveState->size(), 1u);
    const SaveState& record = read.SaveState->front();
    EXPECT_EQ(record.Position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(record.Uid, Uid(4));
    EXPECT_FALSE(record.Prefab);
    EXPECT_FALSE(record.Timer);
}

TEST(GameStateJson, ThePlayersPlaceFollowsTheListAndReadsBack) {
    SaveState camera;
    camera.Prefab = "MainCamera";
    GameState state = StateOf({camera});
    // A turn of 90 degrees about Y has the half angle 45, so Y and W are both sin 45 = 0.7071068.
    state.Player = PlayerPlace{{12.5f, 0.0f, -3.25f}, Quaternion::Euler(0, 90, 0), {2, -1}};
    const std::string text = Write(state);
    EXPECT_EQ(text, R"({"SaveState":[{"Prefab":"MainCamera"}],"Player":{"Position":"12.5|0|-3.25",)"
                    R"("Facing":"0|0.7071068|0|0.7071068","Tile":{"X":2,"Z":-1}}})");
    const GameState read = Read(text);
    ASSERT_TRUE(read.Player);
    EXPECT_EQ(read.Player->Position, state.Player->Position);
    EXPECT_EQ(read.Player->Tile, state.Player->Tile);
    // The facing is rounded when written, so it is compared by dot product, where 1 means the same
    // rotation. The position's values survive the text exactly and can be compared directly.
    EXPECT_NEAR(Quaternion::Dot(read.Player->Facing, state.Player->Facing), 1.0f, 1e-6f);
    EXPECT_EQ(Write(read), text);

    // Tile must remain as an empty object at the origin: leaving it out would make the saved place
    // unreadable, since a Player without Tile is refused.
    state.Player->Tile = {0, 0};
    EXPECT_NE(Write(state).find(R"("Tile":{})"), std::string::npos) << "the origin tile, zeros left out";
    EXPECT_EQ(Read(Write(state)).Player->Tile, (TileCoordinateComponent{0, 0}));
}

TEST(GameStateJson, AStateSavedBeforeThePlayersPlaceWasKeptHasNone) {
    for (const char* old : {R"({"SaveState":[{"Prefab":"MainCamera","Uid":{}}]})",
                            R"({"SaveState":[{"Prefab":"MainCamera"}],"Player":null})"}) {
        const GameState read = Read(old);
        EXPECT_EQ(read.SaveState->size(), 1u) << old;
        EXPECT_FALSE(read.Player) << old;
    }
    EXPECT_EQ(Write(GameState::Empty()), R"({"SaveState":[]})") << "no place, nothing written";
}

TEST(GameStateJson, APlayerPlaceThatIsNoPlaceIsRefusedNamingTheMember) {
    const auto withPlayer = [](const std::string& place) {
        return R"({"SaveState":[],"Player":)" + place + "}";
    };
    const std::string position = R"("Position":"1|0|2")";
    const std::string facing = R"("Facing":"0|0|0|1")";
    const std::string tile = R"("Tile":{"X":1,"Z":2})";
    // Each place has one defect, paired with the start of the message it must give. In the Tile
    // cases a coordinate left out reads as zero, so only the one given is at fault. -2147483648
    // fits a 32-bit integer but has no positive counterpart in one, so it tests the range check at
    // its most awkward value.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[]", "Player is not an object"},
        {"{" + facing + "," + tile + "}", "Player.Position is missing"},
        {"{" + position + "," + tile + "}", "Player.Facing is missing"},
        {"{" + position + "," + facing + "}", "Player.Tile is missing"},
        {R"({"Position":"100001|0|0",)" + facing + "," + tile + "}",
         "Player.Position is not a position within 100000 world units of the origin"},
        {R"({"Position":"0|-1e30|0",)" + facing + "," + tile + "}",
         "Player.Position is not a position within"},
        {R"({"Position":"nan|0|0",)" + facing + "," + tile + "}", "Player.Position "},
        {R"({"Position":"inf|0|0",)" + facing + "," + tile + "}", "Player.Position "},
        {R"({"Position":"1|2",)" + facing + "," + tile + "}", "Player.Position cannot be read: "},
        {R"({"Position":[1,2,3],)" + facing + "," + tile + "}", "Player.Position cannot be read: "},
        {"{" + position + R"(,"Facing":"0|0|0|0",)" + tile + "}",
         "Player.Facing is not a rotation (a quaternion of unit length)"},
        {"{" + position + R"(,"Facing":"0|0|0|1.5",)" + tile + "}", "Player.Facing is not a rotation"},
        {"{" + position + R"(,"Facing":"nan|0|0|1",)" + tile + "}", "Player.Facing "},
        {"{" + position + "," + facing + R"(,"Tile":[1,2]})", "Player.Tile is not an object"},
        {"{" + position + "," + facing + R"(,"Tile":{"X":100001}})",
         "Player.Tile.X is not a tile within 100000 of the origin"},
        {"{" + position + "," + facing + R"(,"Tile":{"Z":-2147483648}})",
         "Player.Tile.Z is not a tile within"},
        {"{" + position + "," + facing + R"(,"Tile":{"Z":1.5}})", "Player.Tile.Z is not a 32-bit integer"},
    };
    for (const auto& [place, message] : cases) {
        try {
            Read(withPlayer(place));
            ADD_FAILURE() << "accepted " << place;
        } catch (const std::invalid_argument& e) {
            // rfind with position 0 tests for a prefix, so a case may give only the member's name
            // and leave the rest of the message open.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << place << ": " << e.what();
        }
    }
    // The three fragments are accepted together, which shows that the refusals above come from the
    // part that was changed.
    EXPECT_NO_THROW(Read(withPlayer("{" + position + "," + facing + "," + tile + "}")));
}

class WrongShape : public ::testing::TestWithParam<const char*> {};

TEST_P(WrongShape, IsRefusedAsAWhole) {
    EXPECT_THROW(Read(GetParam()), std::invalid_argument);
}

// One bad member refuses the whole text, even deep inside a record. 4294967296 is 2 to the power
// 32 and would wrap to 0 if cut to 32 bits; "1,5" is a decimal comma; the last two are text after
// the end of the document and no document at all.
INSTANTIATE_TEST_SUITE_P(GameStateJson, WrongShape,
                         ::testing::Values("[]", "null", R"({"SaveState":{}})", R"({"SaveState":[1]})",
                                           R"({"SaveState":[{"Prefab":3}]})",
                                           R"({"SaveState":[{"Timer":[]}]})",
                                           R"({"SaveState":[{"Timer":{"Minutes":1.5}}]})",
                                           R"({"SaveState":[{"Uid":{"_value":4294967296}}]})",
                                           R"({"SaveState":[{"Position":"1|2"}]})",
                                           R"({"SaveState":[{"Rotation":"1,5|0|0|1"}]})",
                                           R"({"SaveState":[{"IsCamera":1}]})", R"({"SaveState":[]} [])", ""),
                         sixages::test::IndexedTextName{});

// A decimal comma in the C++ global locale, which every machine can make, and in the C library's
// locale where one is installed: neither may reach the "|"-joined numbers.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(GameStateJson, NumbersUseAFullStopUnderADecimalCommaLocale) {
    // The new locale owns the facet and deletes it. Having no name, this locale cannot be relied
    // on to switch the C library's locale, so that is set separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because later setlocale calls may overwrite the buffer returned here.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    SaveState record;
    record.Position = Vector3{0.5f, -2.25f, 3.1415927f};
    record.Rotation = Quaternion{0.7071068f, 0.0f, 0.0f, 0.7071068f};
    const std::string text = Write(StateOf({record}));
    const GameState read = Read(text);
    // Both locales go back before the expectations, so a failed comparison does not leave the
    // comma in force for later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    // Numbers carry seven significant digits: 3.1415927 is written as 3.141593, and the value read
    // back is that rounded one.
    EXPECT_EQ(text,
              R"({"SaveState":[{"Rotation":"0.7071068|0|0|0.7071068","Position":"0.5|-2.25|3.141593"}]})");
    EXPECT_EQ(read.SaveState->front().Position, (Vector3{0.5f, -2.25f, 3.141593f}));
}

// The type alone selects the converter. An empty optional becomes JSON null and null reads back as
// empty, while a Vector2 refuses three parts instead of ignoring the third.
TEST(SharedJsonSettings, ConvertersPickTheFirstOneForTheValueType) {
    using Converters = SharedJsonSettings::Converters;
    EXPECT_EQ(Converters::Write(Vector2{1.5f, -2.0f}), "1.5|-2");
    EXPECT_EQ(Converters::Read<Vector2>("1.5|-2"), (Vector2{1.5f, -2.0f}));
    EXPECT_THROW(Converters::Read<Vector2>("1|2|3"), std::invalid_argument);
    EXPECT_TRUE(Converters::Write(std::optional<Vector3>()).is_null());
    EXPECT_EQ(Converters::Read<std::optional<Quaternion>>(nullptr), std::nullopt);
    EXPECT_EQ(Converters::Read<Quaternion>("0|0|0|1"), Quaternion::Identity());
}

}  // namespace
}  // namespace sixages::game
