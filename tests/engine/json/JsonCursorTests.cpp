/*
 * Checks how JSON values are read through cursors and how faults are worded. A document is parsed
 * from text or a file, its root cursor leads to members and elements, and a typed reader at the
 * end returns the value or throws a JsonError. The messages have the form file, JSON pointer, then
 * what is wrong, and the table of faults compares them in full. The fixture owns the document
 * behind the cursors, while the JsonDocument tests read real files from a temporary directory.
 */
#include "engine/json/JsonCursor.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempDirectory.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonError.h"

namespace sixages {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// OneOf returns the position in this list, so "Red" is 0 and "Green" is 1.
constexpr std::string_view kColors[] = {"Red", "Green"};

// A document read from `text` as the file "a.json", and the message of the fault that `read` finds in it.
class Cursor : public ::testing::Test {
protected:
    // The fixture keeps the document alive for the cursor returned. The next Parse destroys that
    // document, so a test should be done with its earlier cursors by then.
    JsonCursor Parse(std::string_view text) {
        document_ = std::make_unique<JsonDocument>("a.json", text);
        return document_->Root();
    }
    std::string FaultOf(std::string_view text, const std::function<void(const JsonCursor&)>& read) {
        try {
            // Parsing is inside the try too, so text that is no JSON gives its message in the same
            // way as a fault raised by `read`. Exceptions of other types pass through and fail the
            // test.
            read(Parse(text));
        } catch (const JsonError& error) {
            return error.what();
        }
        // A reader that accepts the value by mistake then shows up as a plain mismatch of two
        // texts.
        return "(no fault)";
    }

private:
    std::unique_ptr<JsonDocument> document_;
};

struct FaultCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold just
    // letters and digits.
    const char* what;
    const char* json;
    std::function<void(const JsonCursor&)> read;
    const char* message;
};

// Cursor already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CursorFaults : public Cursor, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CursorFaults, NameTheFileThePointerAndWhatIsWrong) {
    EXPECT_EQ(FaultOf(GetParam().json, GetParam().read), GetParam().message);
}

// The pointer names the innermost place at fault. In [1, "x", 3] that is the element, "/v/1",
// while a wrong count is reported for the array, "/v". An absent member is named by the path it
// would have had, "/a/b", but looking for a member in an array blames the array, "/a". 2147483648
// is one more than an int holds, and index 2 is one past the two colors. A fallback covers an
// absent member, not one of the wrong type: "yes" still fails where a boolean is read.
INSTANTIATE_TEST_SUITE_P(
    EachReader, CursorFaults,
    ::testing::Values(
        FaultCase{"textForANumber", R"({"v": "fast"})", [](const JsonCursor& c) { c.At("v").Number(); },
                  R"(a.json: /v: expected a number, found "fast")"},
        FaultCase{"fractionForAnInteger", R"({"v": 2.5})", [](const JsonCursor& c) { c.At("v").Integer(); },
                  "a.json: /v: expected an integer, found 2.5"},
        FaultCase{"integerBeyondInt", R"({"v": 2147483648})",
                  [](const JsonCursor& c) { c.At("v").Integer(); },
                  "a.json: /v: expected an integer, found 2147483648"},
        FaultCase{"numberForABoolean", R"({"v": 1})", [](const JsonCursor& c) { c.At("v").Boolean(); },
                  "a.json: /v: expected true or false, found 1"},
        FaultCase{"nullForAString", R"({"v": null})", [](const JsonCursor& c) { c.At("v").String(); },
                  "a.json: /v: expected a string, found null"},
        FaultCase{"twoNumbersForAVector", R"({"v": [1, 2]})",
                  [](const JsonCursor& c) { c.At("v").Vector3(); },
                  "a.json: /v: holds 2 numbers, expected 3"},
        FaultCase{"textInsideAVector", R"({"v": [1, "x", 3]})",
                  [](const JsonCursor& c) { c.At("v").Vector3(); },
                  R"(a.json: /v/1: expected a number, found "x")"},
        FaultCase{"fiveNumbersForAColor", R"({"v": [1, 1, 1, 1, 1]})",
                  [](const JsonCursor& c) { c.At("v").Color(); },
                  "a.json: /v: holds 5 numbers, expected 3 to 4"},
        FaultCase{"objectForAList", R"({"v": {}})", [](const JsonCursor& c) { c.At("v").Elements(); },
                  "a.json: /v: expected an array, found object"},
        FaultCase{"tooFewElements", R"({"v": [0]})",
                  [](const JsonCursor& c) { c.At("v").Elements(2, "one per level"); },
                  "a.json: /v: holds 1 entries, needs at least 2 (one per level)"},
        FaultCase{"unknownName", R"({"v": "Blue"})", [](const JsonCursor& c) { c.At("v").OneOf(kColors); },
                  R"(a.json: /v: unknown value "Blue", expected one of Red, Green)"},
        FaultCase{"indexWhereOnlyNamesCount", R"({"v": 1})",
                  [](const JsonCursor& c) { c.At("v").OneOf(kColors); },
                  "a.json: /v: expected a string, found 1"},
        FaultCase{"indexOutOfRange", R"({"v": 2})",
                  [](const JsonCursor& c) { c.At("v").OneOfOrIndex(kColors); },
                  "a.json: /v: 2 is not a value of Red, Green"},
        FaultCase{"missingMember", R"({"a": {}})", [](const JsonCursor& c) { c.At("a").At("b"); },
                  "a.json: /a/b: required field is missing"},
        FaultCase{"memberOfAnArray", R"({"a": []})", [](const JsonCursor& c) { c.At("a").Find("b"); },
                  "a.json: /a: expected an object, found array"},
        FaultCase{"unknownField", R"({"name": 1, "nmae": 2})",
                  [](const JsonCursor& c) { c.AllowOnly({"name"}); }, "a.json: /nmae: unknown field"},
        FaultCase{"wrongTypeBehindAFallback", R"({"v": "yes"})",
                  [](const JsonCursor& c) { c.Or("v", false); },
                  R"(a.json: /v: expected true or false, found "yes")"},
        FaultCase{"theDocumentItself", "[]", [](const JsonCursor& c) { c.Fail("is empty"); },
                  "a.json: /: is empty"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

TEST_F(Cursor, ReadersReturnTheValuesWritten) {
    const JsonCursor root = Parse(R"({"n": -2147483648, "f": 0.5, "b": true, "s": "x", "v": [1, 2, 3],
                                      "rgb": [0.5, 0.25, 0], "rgba": [0, 0, 0, 0.5],
                                      "name": "Green", "index": 1})");
    // The lowest int has to be accepted; the fault table covers the first value above the highest.
    EXPECT_EQ(root.At("n").Integer(), -2147483648);
    EXPECT_EQ(root.At("f").Number(), 0.5f);
    EXPECT_TRUE(root.At("b").Boolean());
    EXPECT_EQ(root.At("s").String(), "x");
    EXPECT_EQ(root.At("v").Vector3(), (Vector3{1, 2, 3}));
    EXPECT_EQ(root.At("rgb").Color(), (Color{0.5f, 0.25f, 0, 1})) << "alpha left out is 1";
    EXPECT_EQ(root.At("rgba").Color(), (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(root.At("name").OneOf(kColors), 1);
    // OneOfOrIndex takes either form: "Green" is looked up and gives 1, and the number 1 is
    // returned as it is.
    EXPECT_EQ(root.At("name").OneOfOrIndex(kColors), 1);
    EXPECT_EQ(root.At("index").OneOfOrIndex(kColors), 1);
}

TEST_F(Cursor, MissingMembersFallBackAndPresentOnesAreRead) {
    const JsonCursor root = Parse(R"({"speed": 3, "tags": ["a", "b"]})");
    // The type of the fallback decides how the member is read: 1.0f asks for a number, so the JSON
    // integer 3 comes back as 3.0f.
    EXPECT_EQ(root.Or("speed", 1.0f), 3.0f);
    EXPECT_EQ(root.Or("weight", 1.0f), 1.0f);
    EXPECT_EQ(root.Or("position", Vector3{0, 1, 0}), (Vector3{0, 1, 0}));
    // Find returns an empty optional for an absent member, where At would throw.
    EXPECT_FALSE(root.Find("weight").has_value());
    EXPECT_TRUE(root.ElementsOr("layers").empty());
    // Each calls the function on every element in order and collects the results.
    EXPECT_THAT(root.At("tags").Each([](const JsonCursor& tag) { return tag.String(); }),
                ElementsAre("a", "b"));
}

TEST_F(Cursor, ElementsKnowTheirPointers) {
    const JsonCursor root = Parse(R"({"levels": [{}, {"name": "Two"}]})");
    const std::vector<JsonCursor> levels = root.At("levels").Elements();
    // Stops the test here if the count is wrong, because levels[1] below would be out of bounds.
    ASSERT_EQ(levels.size(), 2u);
    // Positions count from 0, so the second level is "/levels/1", and a member read from it
    // extends that pointer.
    EXPECT_EQ(levels[1].Pointer(), "/levels/1");
    EXPECT_EQ(levels[1].At("name").Pointer(), "/levels/1/name");
    EXPECT_EQ(levels[1].File(), "a.json");
}

TEST_F(Cursor, TextThatIsNoJsonIsReportedForTheWholeDocument) {
    // The reader does nothing, so the fault can only come from parsing. Just the start is
    // compared, because the text in the brackets gives the details.
    EXPECT_THAT(FaultOf("{", [](const JsonCursor&) {}), StartsWith("a.json: /: is not valid JSON ("));
    EXPECT_THAT(FaultOf(R"({"speed":1e400})", [](const JsonCursor&) {}),
                StartsWith("a.json: /: is not valid JSON ("))
        << "a number beyond the double range";
}

TEST(JsonDocument, ReadsAFileAndNamesItInFaults) {
    const TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "level.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(file) << R"({"count": 4})";
    const JsonDocument document = JsonDocument::Read(file);
    EXPECT_EQ(document.Root().At("count").Integer(), 4);
    try {
        document.Root().At("count").String();
        // Reached only if String accepts the number 4; without it the test would pass when nothing
        // is thrown.
        FAIL() << "no fault";
    } catch (const JsonError& error) {
        // The file is named by the full path given to Read, not by its bare name.
        EXPECT_EQ(std::string(error.what()), file.string() + ": /count: expected a string, found 4");
    }
}

TEST(JsonDocument, AFileThatCannotBeReadIsNamed) {
    const TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "missing.json";
    try {
        JsonDocument::Read(file);
        FAIL() << "no fault";
    } catch (const JsonError& error) {
        // With no document there is no member to point at, so the fault carries the root pointer
        // "/".
        EXPECT_EQ(std::string(error.what()), file.string() + ": /: cannot be opened");
    }
}

}  // namespace
}  // namespace sixages
