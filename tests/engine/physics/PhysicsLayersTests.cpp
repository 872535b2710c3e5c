/*
 * Checks how a table of named layers and colliding pairs is parsed, queried and rejected. Most
 * tests parse a short JSON text through the fixture and compare either the answers of the
 * resulting table or the exact error message. The last one loads the game's own configuration and
 * checks which of its layers may meet, so a change to that file can fail here too.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsLayers.h"

namespace {

using ::testing::StartsWith;
using Layers = sixages::PhysicsLayers;

// The fixture has the same name as the class under test and hides it in this namespace, so the
// tests reach the class through the alias Layers.
class PhysicsLayers : public ::testing::Test {
protected:
    // "physics.json" is just a label here: no file is opened, and the name comes back as the start
    // of the error messages.
    static Layers Parse(const std::string& text) { return Layers::Parse(text, "physics.json"); }

    // Gives the message of a failed parse. Text that parses gives "no error", which matches none
    // of the expected messages, so wrongly accepted input fails the comparison.
    static std::string ErrorOf(const std::string& text) {
        try {
            Parse(text);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

// Layer numbers are positions in the list, so Tile is 2. The pair is written once, as Tile and
// Player, yet holds for (1, 2) and (2, 1).
TEST_F(PhysicsLayers, NamesLayersInOrderAndMakesListedPairsCollideBothWays) {
    const Layers layers =
        Parse(R"({"layers": ["Default", "Player", "Tile"], "collisions": [["Tile", "Player"]]})");

    EXPECT_EQ(layers.Count(), 3);
    EXPECT_EQ(layers.NameToLayer("Tile"), 2);
    EXPECT_EQ(layers.LayerToName(1), "Player");
    // An index without a layer has an empty name and is not an error.
    EXPECT_EQ(layers.LayerToName(3), "");
    EXPECT_TRUE(layers.Collide(1, 2));
    EXPECT_TRUE(layers.Collide(2, 1));
    // A layer does not meet itself unless the file lists that pair, and this holds for Default as
    // well.
    EXPECT_FALSE(layers.Collide(1, 1));
    EXPECT_FALSE(layers.Collide(0, 0));
    // A number beyond the defined layers collides with nothing.
    EXPECT_FALSE(layers.Collide(2, 9));
}

// Asking for an unknown name throws invalid_argument, while a malformed file throws runtime_error.
TEST_F(PhysicsLayers, AnUnknownLayerNameIsAnError) {
    const Layers layers = Parse(R"({"layers": ["Default"], "collisions": []})");
    try {
        layers.NameToLayer("Player");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No physics layer is named \"Player\"");
    }
}

TEST_F(PhysicsLayers, RejectsMalformedFilesNamingThePlace) {
    // Each message holds the file label, the JSON pointer to the faulty value and what was
    // expected there. Positions count from 0, so the second "A" in A, B, A is reported at
    // /layers/2.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"layers": ["Default"]})",
         R"(physics.json: /: expected an object with "layers" and "collisions")"},
        {R"({"layers": ["Default"], "collisions": [], "extra": 1})",
         R"(physics.json: /: unexpected member "extra")"},
        {R"({"layers": [], "collisions": []})",
         "physics.json: /layers: expected an array of 1 to 32 layer names"},
        {R"({"layers": ["Default", ""], "collisions": []})",
         "physics.json: /layers/1: expected a non-empty layer name"},
        {R"({"layers": ["A", "B", "A"], "collisions": []})",
         R"(physics.json: /layers/2: layer "A" is named twice)"},
        {R"({"layers": ["A"], "collisions": {}})",
         "physics.json: /collisions: expected an array of layer pairs"},
        {R"({"layers": ["A"], "collisions": [["A"]]})",
         "physics.json: /collisions/0: expected a pair of layer names"},
        {R"({"layers": ["A"], "collisions": [["A", "B"]]})",
         R"(physics.json: /collisions/0/1: unknown layer "B")"},
        {R"({"layers": ["A"], "collisions": [["A", "A"], [1, "A"]]})",
         "physics.json: /collisions/1/0: expected a layer name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
    // The JSON parser's own wording follows in the brackets, so only the start is compared.
    EXPECT_THAT(ErrorOf("["), StartsWith("physics.json: /: is not valid JSON ("));
}

TEST_F(PhysicsLayers, AllowsThirtyTwoLayersAndNoMore) {
    std::string names = "\"L0\"";
    // Starts at 1 because L0 is already in the string without a leading comma.
    for (int i = 1; i < Layers::kMaxLayers; ++i) {
        names += ", \"L" + std::to_string(i) + "\"";
    }
    const auto file = [](const std::string& list) {
        return "{\"layers\": [" + list + "], \"collisions\": []}";
    };

    // Thirty-two names fill the indexes 0 to 31; adding L32 makes 33 and is refused.
    EXPECT_EQ(Parse(file(names)).NameToLayer("L31"), 31);
    EXPECT_EQ(ErrorOf(file(names + ", \"L32\"")),
              "physics.json: /layers: expected an array of 1 to 32 layer names");
}

// A default-constructed table differs from a parsed one in that Default meets itself without a
// listed pair.
TEST_F(PhysicsLayers, WithoutAFileOnlyDefaultExistsAndCollidesWithItself) {
    const Layers layers;
    EXPECT_EQ(layers.Count(), 1);
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_TRUE(layers.Collide(0, 0));
}

// Pooled tiles, pickables and enemies are all parked at one spot far from play, so none of their layers
// may meet another; only the player's colliders meet the world.
TEST_F(PhysicsLayers, TheGamesLayersLetOnlyThePlayerMeetTheWorldAndNothingParkedMeetAnything) {
    const Layers layers = Layers::Load(SIXAGES_ASSETS_DIR "/config/physics.json");
    // NameToLayer throws for a missing name, so renaming a layer in the configuration fails this
    // test instead of passing as "does not collide".
    const auto collide = [&](const char* a, const char* b) {
        return layers.Collide(layers.NameToLayer(a), layers.NameToLayer(b));
    };

    EXPECT_TRUE(collide("Player", "Tile"));
    EXPECT_TRUE(collide("Player", "Enemy"));
    EXPECT_TRUE(collide("PlayerAttack", "Enemy"));
    EXPECT_TRUE(collide("Collector", "Pickable"));

    // The two loops try all 16 combinations, including each layer with itself, since two parked
    // tiles overlap just as a tile and an enemy do.
    const char* parked[] = {"Default", "Enemy", "Tile", "Pickable"};
    for (const char* a : parked) {
        for (const char* b : parked) {
            EXPECT_FALSE(collide(a, b)) << a << " with " << b;
        }
    }
    EXPECT_FALSE(collide("PlayerAttack", "Tile"));
    EXPECT_FALSE(collide("Collector", "Tile"));
    EXPECT_FALSE(collide("Collector", "Enemy"));
}

}  // namespace
