#pragma once
/// JsonCursor: a value inside an asset's JSON document that knows its file and JSON pointer, so that every
/// complaint about it reads "<file>: <pointer>: <what is wrong>".

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sixages {

struct Vector3;

/// A read-only view of one value; the document and the file name must outlive it.
class JsonCursor {
public:
    /// The value `json` of the file named `file`, at JSON pointer `pointer` ("" for the document).
    JsonCursor(const std::string& file, const nlohmann::ordered_json& json, std::string pointer);

    /// Member `name` of this object; fails when this is no object or the member is missing.
    JsonCursor At(std::string_view name) const;
    /// Member `name` of this object, or nullopt when it is missing; fails when this is no object.
    std::optional<JsonCursor> Find(std::string_view name) const;
    /// Fails on a member not in `names`, so that a misspelt field is reported instead of ignored.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// The elements of this array; fails when this is no array.
    std::vector<JsonCursor> Elements() const;
    /// The elements of array member `name`, or none when it is missing.
    std::vector<JsonCursor> ElementsOr(std::string_view name) const;

    /// This number; fails for anything else.
    float Number() const;
    /// This boolean; fails for anything else.
    bool Boolean() const;
    /// This string; fails for anything else.
    std::string String() const;
    /// This array of three numbers [x, y, z]; fails for anything else.
    Vector3 Vector() const;
    /// Member `name` as a number, or `fallback` when it is missing.
    float NumberOr(std::string_view name, float fallback) const;
    /// Member `name` as a boolean, or `fallback` when it is missing.
    bool BooleanOr(std::string_view name, bool fallback) const;
    /// Index into `names` of this string; fails naming the choices when it is none of them.
    int OneOf(std::span<const std::string_view> names) const;

    /// Throws std::runtime_error "<file>: <pointer>: <what>", the document's pointer written as "/".
    [[noreturn]] void Fail(std::string_view what) const;

private:
    const nlohmann::ordered_json& Object() const;

    const std::string* file_;
    const nlohmann::ordered_json* json_;
    std::string pointer_;
};

}  // namespace sixages
