// Every read goes through a cursor that carries its JSON pointer, so a fault deep inside an asset still
// names the file and the exact place: "<file>: /layers/0/states/2/clip/length: expected a number...". A
// missing member is reported at the pointer it would have had, which is where the author has to add it.
//
// Numbers are read strictly: Integer takes only integral JSON numbers that fit an int, so 2.5 enemies or a
// count written as a string is reported instead of being rounded or ignored; Number takes only what a float
// holds, since a larger number would become infinity. A message shows a plain value as written but only the
// kind of an array or object, and cuts long strings: a value can be as big as the file.
#include "engine/json/JsonCursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonInt.h"

namespace sixages {
namespace {

using Json = nlohmann::json;

std::string JoinNames(std::span<const std::string_view> names) {
    std::string joined;
    for (const std::string_view name : names) {
        joined.append(joined.empty() ? "" : ", ").append(name);
    }
    return joined;
}

// `value` for a message: a plain value as JSON text, at most kShownLength characters, else its kind.
std::string Shown(const Json& value) {
    constexpr std::size_t kShownLength = 80;
    if (value.is_structured()) {
        return value.type_name();
    }
    std::string text = value.dump();
    if (text.size() > kShownLength) {
        text.resize(kShownLength);
        text += "...";
    }
    return text;
}

}  // namespace

JsonCursor::JsonCursor(const std::string& file, const Json& json, std::string pointer)
    : file_(&file), json_(&json), pointer_(std::move(pointer)) {}

JsonCursor JsonCursor::At(std::string_view name) const {
    auto member = Find(name);
    if (!member) {
        FailAt(*file_, pointer_ + "/" + std::string(name), "required field is missing");
    }
    return *std::move(member);
}

std::optional<JsonCursor> JsonCursor::Find(std::string_view name) const {
    const Json& object = Object();
    const auto member = object.find(name);
    if (member == object.end()) {
        return std::nullopt;
    }
    return JsonCursor(*file_, *member, pointer_ + "/" + std::string(name));
}

void JsonCursor::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : Object().items()) {
        if (std::ranges::find(names, key) == names.end()) {
            FailAt(*file_, pointer_ + "/" + key, "unknown field");
        }
    }
}

std::vector<JsonCursor> JsonCursor::Elements(std::size_t minimum, std::string_view why) const {
    if (!json_->is_array()) {
        Fail(std::string("expected an array, found ") + json_->type_name());
    }
    if (json_->size() < minimum) {
        Fail("holds " + std::to_string(json_->size()) + " entries, needs at least " +
             std::to_string(minimum) + (why.empty() ? "" : " (" + std::string(why) + ")"));
    }
    std::vector<JsonCursor> elements;
    for (std::size_t index = 0; index < json_->size(); ++index) {
        elements.emplace_back(*file_, (*json_)[index], pointer_ + "/" + std::to_string(index));
    }
    return elements;
}

std::vector<JsonCursor> JsonCursor::ElementsOr(std::string_view name) const {
    const auto member = Find(name);
    return member ? member->Elements() : std::vector<JsonCursor>{};
}

float JsonCursor::Number() const {
    if (!json_->is_number()) {
        Fail("expected a number, found " + Shown(*json_));
    }
    const auto number = json_->get<float>();
    if (!std::isfinite(number)) {
        Fail("expected a number within the float range, found " + Shown(*json_));
    }
    return number;
}

float JsonCursor::Positive() const {
    const float number = Number();
    if (!(number > 0.0f)) {
        Fail("expected a number greater than 0, found " + Shown(*json_));
    }
    return number;
}

float JsonCursor::AtLeast(float minimum) const {
    const float number = Number();
    if (number < minimum) {
        Fail("expected a number of at least " + FormatFloatRoundTrip(minimum) + ", found " + Shown(*json_));
    }
    return number;
}

int JsonCursor::Integer() const {
    if (!FitsInt(*json_)) {
        Fail("expected an integer, found " + Shown(*json_));
    }
    return json_->get<int>();
}

int JsonCursor::IntegerIn(int minimum, int maximum) const {
    const int number = Integer();
    if (number < minimum || number > maximum) {
        Fail("expected an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", found " +
             Shown(*json_));
    }
    return number;
}

bool JsonCursor::Boolean() const {
    if (!json_->is_boolean()) {
        Fail("expected true or false, found " + Shown(*json_));
    }
    return json_->get<bool>();
}

std::string JsonCursor::String() const {
    if (!json_->is_string()) {
        Fail("expected a string, found " + Shown(*json_));
    }
    return json_->get<std::string>();
}

std::vector<float> JsonCursor::Numbers(std::size_t minimum, std::size_t maximum) const {
    const std::vector<JsonCursor> elements = Elements();
    if (elements.size() < minimum || elements.size() > maximum) {
        Fail("holds " + std::to_string(elements.size()) + " numbers, expected " + std::to_string(minimum) +
             (minimum == maximum ? "" : " to " + std::to_string(maximum)));
    }
    std::vector<float> numbers;
    for (const JsonCursor& element : elements) {
        numbers.push_back(element.Number());
    }
    return numbers;
}

sixages::Vector3 JsonCursor::Vector3() const {
    const std::vector<float> xyz = Numbers(3, 3);
    return {xyz[0], xyz[1], xyz[2]};
}

sixages::Color JsonCursor::Color() const {
    const std::vector<float> rgba = Numbers(3, 4);
    return {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
}

int JsonCursor::OneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) {
        Fail("unknown value " + Shown(*json_) + ", expected one of " + JoinNames(names));
    }
    return static_cast<int>(found - names.begin());
}

int JsonCursor::OneOfOrIndex(std::span<const std::string_view> names) const {
    if (!FitsInt(*json_)) {
        return OneOf(names);
    }
    const int index = json_->get<int>();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        Fail(std::to_string(index) + " is not a value of " + JoinNames(names));
    }
    return index;
}

template <>
bool JsonCursor::As<bool>() const {
    return Boolean();
}
template <>
int JsonCursor::As<int>() const {
    return Integer();
}
template <>
float JsonCursor::As<float>() const {
    return Number();
}
template <>
std::string JsonCursor::As<std::string>() const {
    return String();
}
template <>
sixages::Vector3 JsonCursor::As<sixages::Vector3>() const {
    return Vector3();
}
template <>
sixages::Color JsonCursor::As<sixages::Color>() const {
    return Color();
}

void JsonCursor::Fail(std::string_view what) const {
    FailAt(*file_, pointer_, what);
}

const Json& JsonCursor::Object() const {
    if (!json_->is_object()) {
        Fail(std::string("expected an object, found ") + json_->type_name());
    }
    return *json_;
}

}  // namespace sixages
