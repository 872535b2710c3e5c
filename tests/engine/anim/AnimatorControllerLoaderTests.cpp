/*
 * Checks that controller JSON becomes data with its names resolved, and that a broken document is
 * refused with a message saying where the fault lies. One test reads a complete example, one
 * checks the order of events, and a table pairs broken documents with the text expected for each.
 * ErrorOf links the table to the parser by turning a thrown error into a string. The last test
 * loads by name from the assets directory, while the table parses its strings directly.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLoader.h"

namespace sixages {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Catches only std::runtime_error, so an exception of an unrelated type escapes and fails the
// calling test. A document that parses without a fault gives "no error", which contains none of
// the expected messages and so shows up as a failed case.
std::string ErrorOf(const std::string& json) {
    try {
        ParseAnimatorController(json, "anim/Test.json");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(AnimatorControllerLoader, ReadsTheExampleWithEveryNameResolved) {
    const auto controller = test::ExampleController();
    EXPECT_EQ(controller->name, "Example");
    // An ASSERT rather than an EXPECT, since the lines after it index the vector: on a mismatch it
    // leaves the test before a missing element is read.
    ASSERT_EQ(controller->parameters.size(), 2u);
    EXPECT_EQ(controller->parameters[1].type, AnimatorParameterType::Trigger);
    // The result is the parameter's index, not the parameter. The condition checked further down
    // holds the same 1.
    EXPECT_EQ(controller->FindParameter(Animator::StringToHash("Attack")), 1);

    ASSERT_EQ(controller->layers.size(), 2u);
    const AnimatorLayer& base = controller->layers[0];
    EXPECT_EQ(base.states[2].nameHash, Animator::StringToHash("Attack"));
    EXPECT_THAT(base.states[2].behaviours, ElementsAre("FinishAttack"));
    EXPECT_EQ(base.states[2].clip.events[0].method, "Hit");
    // Transitions refer to states and parameters by index: "to" is 2, the Attack state checked
    // above, and the condition's parameter is 1, the index that FindParameter gave for Attack.
    const AnimatorTransition& fromAny = base.transitions[2];
    // "Any" is no entry in the layer's states, so "from" holds a marker here instead of an index.
    EXPECT_EQ(fromAny.from, kAnyState);
    EXPECT_EQ(fromAny.to, 2);
    EXPECT_EQ(fromAny.conditions[0].parameter, 1);
    EXPECT_TRUE(base.transitions[3].hasExitTime) << "an exitTime alone means the transition has one";
    EXPECT_EQ(controller->layers[1].defaultWeight, 0.0f);

    // Body is keyed in position by Idle and Walk and in rotation by Walk; Arm only in rotation.
    ASSERT_EQ(controller->paths.size(), 2u);
    EXPECT_EQ(controller->paths[0].path, "Body");
    EXPECT_TRUE(controller->paths[0].position && controller->paths[0].rotation &&
                !controller->paths[0].scale);
    EXPECT_EQ(controller->paths[1].path, "Body/Arm");
    EXPECT_TRUE(!controller->paths[1].position && controller->paths[1].rotation);
}

TEST(AnimatorControllerLoader, SortsEventsByTime) {
    // The events are written latest first, 0.8 before 0.2, so a parser that merely kept the file's
    // order would fail.
    const auto controller = test::ParseController(R"({"layers": [{"name": "L", "states": [{"name": "S",
        "clip": {"length": 1, "events": [{"time": 0.8, "method": "Late"}, {"time": 0.2, "method": "Early"}]}}]}]})");
    const auto& events = controller->layers[0].states[0].clip.events;
    EXPECT_EQ(events[0].method, "Early");
    EXPECT_EQ(events[1].method, "Late");
}

TEST(AnimatorControllerLoader, FaultsNameTheFileThePlaceAndWhatIsWrong) {
    // One valid state and the parts the cases put around it.
    const std::string state = R"({"name": "S", "clip": {"length": 1}})";
    // Pastes "rest" behind the closing bracket of the states array, still inside the layer object,
    // so it has to start with a comma: `, "weight": 2` becomes one more field of layer 0. The
    // document declares only On and Go, which makes "Off" an unknown parameter, and only the state
    // S, which makes "T" an unknown state.
    const auto layer = [&](const std::string& rest) {
        return R"({"parameters": [{"name": "On", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
                   "layers": [{"name": "L", "states": [)" +
               state + "]" + rest + "}]}";
    };
    // Takes the whole clip object, braces included, and makes it the clip of the only state, so
    // the faults of these cases lie below /layers/0/states/0/clip.
    const auto clip = [](const std::string& body) {
        return R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": )" + body + "}]}]}";
    };
    // Some rows hold two faults and so fix which is reported: the unknown field "speed" and the
    // parameter faults come ahead of the empty layers array. Two others pin down how a bad value
    // is quoted: [0,0] is shown as it stands, while an array of 2000 elements is given by its size
    // only.
    const struct {
        std::string json;
        // Needs to be only a part of the full text, so most rows leave out the file name and start
        // at the JSON path. Keys and events differ: a key's time is limited by the clip's length
        // and keys out of order are refused, while an event's time is a fraction from 0 to 1 and
        // events out of order are sorted.
        std::string message;
    } cases[] = {
        {"{", "anim/Test.json: /: is not valid JSON"},
        {"{}", "anim/Test.json: /layers: required field is missing"},
        {R"({"layers": []})", "anim/Test.json: /layers: a controller needs at least one layer"},
        {R"({"layers": [], "speed": 2})", "anim/Test.json: /speed: unknown field"},
        {R"({"parameters": [{"name": "X", "type": "Int"}], "layers": []})",
         "/parameters/0/type: unknown value \"Int\", expected one of Float, Bool, Trigger"},
        {R"({"parameters": [{"name": "X", "type": "Bool"}, {"name": "X", "type": "Float"}], "layers": []})",
         "/parameters/1/name: parameter \"X\" is declared already"},
        {R"({"layers": [{"name": "L", "states": []}]})",
         "/layers/0/states: a layer needs at least one state"},
        {R"({"layers": [{"name": "L", "states": [{"name": "Any", "clip": {"length": 1}}]}]})",
         "/layers/0/states/0/name: \"Any\" stands for any state in transitions; choose another name"},
        {R"({"layers": [{"name": "L", "states": [)" + state + "," + state + "]}]}",
         "/layers/0/states/1/name: state \"S\" is declared already in this layer"},
        {layer(R"(, "weight": 2)"), "/layers/0/weight: must lie within 0..1"},
        {layer(R"(, "defaultState": "T")"), "/layers/0/defaultState: unknown state \"T\" in layer \"L\""},
        {layer(R"(, "transitions": [{"from": "S", "to": "S"}])"),
         "/layers/0/transitions/0: a transition needs a condition or an exit time"},
        {layer(R"(, "transitions": [{"from": "Any", "to": "S", "conditions": [{"parameter": "Off"}]}])"),
         "/layers/0/transitions/0/conditions/0/parameter: unknown parameter \"Off\""},
        {layer(
             R"(, "transitions": [{"from": "Any", "to": "S", "conditions": [{"parameter": "Go", "mode": "IfNot"}]}])"),
         "/layers/0/transitions/0/conditions/0/mode: does not apply to the Trigger parameter \"Go\""},
        {layer(R"(, "transitions": [{"from": "S", "to": "S", "exitTime": -1}])"),
         "/layers/0/transitions/0/exitTime: must not be negative"},
        {clip(R"({"length": 0})"), "/layers/0/states/0/clip/length: must be greater than 0"},
        {clip(R"({"length": 1, "loop": 1})"),
         "/layers/0/states/0/clip/loop: expected true or false, found 1"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 2, "position": [0, 0, 0]}]}]})"),
         "/layers/0/states/0/clip/tracks/0/keys/0/time: must lie within 0..1, the clip's length"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 0.5, "scale": [1, 1, 1]},
                                                               {"time": 0.2, "scale": [2, 2, 2]}]}]})"),
         "/layers/0/states/0/clip/tracks/0/keys/1/time: is earlier than the key before it"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 0}]}]})"),
         "/layers/0/states/0/clip/tracks/0/keys/0: a key needs a position, rotation or scale"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 0, "rotation": [0, 0]}]}]})"),
         "/layers/0/states/0/clip/tracks/0/keys/0/rotation: expected 3 numbers [x, y, z], found [0,0]"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 0, "position": )" +
              nlohmann::json(std::vector<int>(2000, 0)).dump() + "}]}]}"),
         "/layers/0/states/0/clip/tracks/0/keys/0/position: expected 3 numbers [x, y, z], found an array of 2000 "
         "elements"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": []}]})"),
         "/layers/0/states/0/clip/tracks/0/keys: a track needs at least one key"},
        {clip(R"({"length": 1, "tracks": [{"path": "A", "keys": [{"time": 0, "scale": [1, 1, 1]}]},
                                          {"path": "A", "keys": [{"time": 0, "scale": [1, 1, 1]}]}]})"),
         "/layers/0/states/0/clip/tracks/1/path: has a track in this clip already"},
        {clip(R"({"length": 1, "events": [{"time": 1.5, "method": "Hit"}]})"),
         "/layers/0/states/0/clip/events/0/time: must lie within 0..1, a fraction of the clip's length"},
    };
    for (const auto& c : cases) {
        // Adds the row's JSON to a failure, since the rows share one EXPECT and could not be told
        // apart by its line.
        SCOPED_TRACE(c.json);
        EXPECT_THAT(ErrorOf(c.json), HasSubstr(c.message));
    }
}

TEST(AnimatorControllerLoader, AMissingFileIsNamed) {
    try {
        LoadAnimatorController(SIXAGES_ASSETS_DIR, "NoSuchController");
        // FAIL records the failure and returns from the test. In gtest's default mode it does not
        // throw, so the handler below sees only what the loader threw.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("anim/NoSuchController.json"));
    }
}

}  // namespace
}  // namespace sixages
