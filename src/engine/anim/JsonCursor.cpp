/*
 * Walks a parsed JSON document through small cursors, each holding the address of one value and
 * the pointer text that leads to it. Find and Elements hand out child cursors with the pointer
 * extended by a name or an index, and the typed readers check the value's kind before converting
 * it. A mismatch ends in Fail, which puts the file name and pointer before the message. Cursors
 * share the document and the file name by address and own only their pointer text.
 */
#include "engine/anim/JsonCursor.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Vector3.h"

namespace sixages {

JsonCursor::JsonCursor(const std::string& file, const nlohmann::ordered_json& json, std::string pointer)
    : file_(&file), json_(&json), pointer_(std::move(pointer)) {}

JsonCursor JsonCursor::At(std::string_view name) const {
    auto member = Find(name);
    if (!member) {
        // The missing member has no value of its own, so a temporary cursor pairs this object with
        // the member's pointer. At("clip") on /layers/0 thus reports /layers/0/clip rather than
        // the parent.
        JsonCursor(*file_, *json_, pointer_ + "/" + std::string(name)).Fail("required field is missing");
    }
    return *std::move(member);
}

std::optional<JsonCursor> JsonCursor::Find(std::string_view name) const {
    const nlohmann::ordered_json& object = Object();
    const auto member = object.find(name);
    if (member == object.end()) {
        return std::nullopt;
    }
    return JsonCursor(*file_, *member, pointer_ + "/" + std::string(name));
}

void JsonCursor::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : Object().items()) {
        // Stops at the first unknown member, in document order, because ordered_json keeps members
        // as they were inserted.
        if (std::ranges::find(names, key) == names.end()) {
            JsonCursor(*file_, value, pointer_ + "/" + key).Fail("unknown field");
        }
    }
}

std::vector<JsonCursor> JsonCursor::Elements() const {
    if (!json_->is_array()) {
        Fail(std::string("expected an array, found ") + json_->type_name());
    }
    std::vector<JsonCursor> elements;
    for (std::size_t index = 0; index < json_->size(); ++index) {
        elements.emplace_back(*file_, (*json_)[index], pointer_ + "/" + std::to_string(index));
    }
    return elements;
}

std::vector<JsonCursor> JsonCursor::ElementsOr(std::string_view name) const {
    const auto member = Find(name);
    // Only a missing member gives the empty list; one that is present but no array still fails.
    return member ? member->Elements() : std::vector<JsonCursor>{};
}

float JsonCursor::Number() const {
    if (!json_->is_number()) {
        Fail("expected a number, found " + json_->dump());
    }
    // Integers pass the check as well, so 1 and 1.0 read the same.
    return json_->get<float>();
}

bool JsonCursor::Boolean() const {
    if (!json_->is_boolean()) {
        Fail("expected true or false, found " + json_->dump());
    }
    return json_->get<bool>();
}

std::string JsonCursor::String() const {
    if (!json_->is_string()) {
        Fail("expected a string, found " + json_->dump());
    }
    return json_->get<std::string>();
}

Vector3 JsonCursor::Vector() const {
    const std::vector<JsonCursor> xyz = Elements();
    if (xyz.size() != 3) {
        Fail("expected 3 numbers [x, y, z], found " + json_->dump());
    }
    // Each component is read through its own cursor, so a bad y is reported at this pointer
    // followed by /1.
    return {xyz[0].Number(), xyz[1].Number(), xyz[2].Number()};
}

float JsonCursor::NumberOr(std::string_view name, float fallback) const {
    const auto member = Find(name);
    // The fallback stands in for absence alone. A member written as null is found, and Number then
    // fails on it.
    return member ? member->Number() : fallback;
}

bool JsonCursor::BooleanOr(std::string_view name, bool fallback) const {
    const auto member = Find(name);
    return member ? member->Boolean() : fallback;
}

int JsonCursor::OneOf(std::span<const std::string_view> names) const {
    const std::string value = String();
    const auto found = std::ranges::find(names, value);
    if (found == names.end()) {
        std::string choices;
        for (const std::string_view name : names) {
            choices.append(choices.empty() ? "" : ", ").append(name);
        }
        Fail("unknown value " + json_->dump() + ", expected one of " + choices);
    }
    // The position is the result, so the order of names matters: among Float, Bool, Trigger, the
    // string "Trigger" gives 2.
    return static_cast<int>(found - names.begin());
}

void JsonCursor::Fail(std::string_view what) const {
    throw std::runtime_error(*file_ + ": " + (pointer_.empty() ? "/" : pointer_) + ": " + std::string(what));
}

// Shared check for Find and AllowOnly, so a lookup in something other than an object fails with
// this cursor's pointer.
const nlohmann::ordered_json& JsonCursor::Object() const {
    if (!json_->is_object()) {
        Fail(std::string("expected an object, found ") + json_->type_name());
    }
    return *json_;
}

}  // namespace sixages
