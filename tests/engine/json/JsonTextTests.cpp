/*
 * Checks the writing and reading of JSON text on ordered documents, where members keep the order
 * in which they were added. One sample record is written under each JsonOmit choice and compared
 * with the full expected text, so a member lost, kept or moved by mistake shows at once. Text that
 * is not valid UTF-8 must be refused in both directions, and every refusal is expected as
 * std::invalid_argument.
 */
#include "engine/json/JsonText.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "ParamNames.h"

namespace sixages {
namespace {

using Json = nlohmann::ordered_json;

// A saved record as the game builds it: a name first, then optional and default-valued members, nested
// records, an empty list and a list whose elements must survive whatever they hold.
Json SavedRecord() {
    Json record;
    record["Prefab"] = "MainCamera";
    record["IsCamera"] = false;
    record["Timer"] = {{"Hours", 0}, {"Minutes", 1}, {"Seconds", 5}};
    record["Rotation"] = nullptr;
    record["Uid"] = {{"_value", 0u}};
    // Negative zero is written as "-0.0" but still counts as a default value, so NullsAndDefaults
    // leaves it out.
    record["Speed"] = -0.0;
    record["Name"] = "";
    record["Tasks"] = Json::array();
    // List elements keep their places even when they are null or default, since dropping one would
    // shift the rest. Only members inside an element can go, so {"Level":0} becomes {}.
    record["Marks"] = {0, false, nullptr, {{"Level", 0}}};
    record["Title"] = "Âge de pierre";
    return record;
}

struct OmitCase {
    JsonOmit omit;
    const char* text;
};

class WriteJsonTextCases : public ::testing::TestWithParam<OmitCase> {};

TEST_P(WriteJsonTextCases, LeavesOutTheChosenMembersAndKeepsTheOrderOfTheRest) {
    EXPECT_EQ(WriteJsonText(SavedRecord(), GetParam().omit), GetParam().text);
}

// An object emptied by the omission stays, as "Uid":{} shows, and the empty string and empty list
// are not treated as defaults.
INSTANTIATE_TEST_SUITE_P(
    JsonText, WriteJsonTextCases,
    ::testing::Values(
        OmitCase{JsonOmit::Nothing,
                 R"({"Prefab":"MainCamera","IsCamera":false,"Timer":{"Hours":0,"Minutes":1,"Seconds":5},)"
                 R"("Rotation":null,"Uid":{"_value":0},"Speed":-0.0,"Name":"","Tasks":[],)"
                 R"("Marks":[0,false,null,{"Level":0}],"Title":"Âge de pierre"})"},
        OmitCase{JsonOmit::Nulls,
                 R"({"Prefab":"MainCamera","IsCamera":false,"Timer":{"Hours":0,"Minutes":1,"Seconds":5},)"
                 R"("Uid":{"_value":0},"Speed":-0.0,"Name":"","Tasks":[],)"
                 R"("Marks":[0,false,null,{"Level":0}],"Title":"Âge de pierre"})"},
        OmitCase{JsonOmit::NullsAndDefaults,
                 R"({"Prefab":"MainCamera","Timer":{"Minutes":1,"Seconds":5},"Uid":{},"Name":"","Tasks":[],)"
                 R"("Marks":[0,false,null,{}],"Title":"Âge de pierre"})"}),
    ([](const auto& info) {
        // Indexed by the numeric value of JsonOmit, so a value added to the cases needs its name
        // at the same position here.
        constexpr const char* kNames[] = {"nothing_left_out", "nulls_left_out",
                                          "nulls_and_defaults_left_out"};
        return std::string(kNames[static_cast<int>(info.param.omit)]);  // in the order of the values
    }));

TEST(JsonText, WriteRejectsStringsThatAreNotUtf8) {
    // The byte 0xff cannot occur in UTF-8.
    EXPECT_THROW(WriteJsonText(Json{{"Name", "\xff"}}), std::invalid_argument);
}

TEST(JsonText, ReadKeepsTheMemberOrderOfTheText) {
    // "b" comes before "a" and "z" before "y", so a reader that sorted its keys would fail. The
    // spaces around the value are accepted and not written back.
    const Json document = ReadJsonText(R"( {"b":1,"a":[true,2.5],"c":{"z":"é","y":null}} )");
    EXPECT_EQ(WriteJsonText(document), R"({"b":1,"a":[true,2.5],"c":{"z":"é","y":null}})");
}

class ReadJsonTextRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadJsonTextRejects, TextThatIsNotExactlyOneJsonValue) {
    EXPECT_THROW(ReadJsonText(GetParam()), std::invalid_argument);
}

// "1e400" is well formed but too large for a double, and it must be refused inside a nested list
// too. Two values in a row or a trailing letter fail although the text starts with a complete
// value.
INSTANTIATE_TEST_SUITE_P(JsonText, ReadJsonTextRejects,
                         ::testing::Values("", "{", R"({"a":1,})", R"({"a":1} {})", R"({"a":1}x)", "{'a':1}",
                                           "[1 2]", "\"\xff\"", "1e400", R"({"a":[-1e400]})"),
                         sixages::test::IndexedTextName{});

}  // namespace
}  // namespace sixages
