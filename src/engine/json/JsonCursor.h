#pragma once
/// JsonCursor: a value inside a JSON asset that knows its file and JSON pointer, so that every complaint
/// about it reads "<file>: <pointer>: <what is wrong>".

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sixages {

struct Color;
struct Vector3;

/// A read-only view of one value; the document and the file name must outlive it. Every failure throws
/// JsonError (a std::runtime_error) "<file>: <pointer>: <what>", the document's pointer written as "/".
class JsonCursor {
public:
    /// The value `json` of the file named `file`, at JSON pointer `pointer` ("" for the document).
    JsonCursor(const std::string& file, const nlohmann::json& json, std::string pointer = {});

    /// The file as named in messages.
    const std::string& File() const { return *file_; }
    /// The JSON pointer of this value: "" for the document, "/layers/0/name" below it.
    const std::string& Pointer() const { return pointer_; }
    /// The value itself, for forms the readers below do not cover.
    const nlohmann::json& Value() const { return *json_; }

    /// Member `name` of this object; fails when this is no object or the member is missing.
    JsonCursor At(std::string_view name) const;
    /// Member `name` of this object, or nullopt when it is missing; fails when this is no object.
    std::optional<JsonCursor> Find(std::string_view name) const;
    /// Fails on a member not in `names`, so that a misspelt field is reported instead of left at its default.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// The elements of this array; fails when this is no array or holds fewer than `minimum`, naming `why`.
    std::vector<JsonCursor> Elements(std::size_t minimum = 0, std::string_view why = {}) const;
    /// The elements of array member `name`, or none when it is missing.
    std::vector<JsonCursor> ElementsOr(std::string_view name) const;
    /// `read` applied to each element of this array, which must hold at least `minimum` (see Elements).
    template <class Read>
    auto Each(Read read, std::size_t minimum = 0, std::string_view why = {}) const {
        std::vector<std::invoke_result_t<Read&, const JsonCursor&>> values;
        for (const JsonCursor& element : Elements(minimum, why)) {
            values.push_back(read(element));
        }
        return values;
    }

    /// This number, which must be finite as a float; fails for anything else.
    float Number() const;
    /// This number, which must be finite and greater than 0 (a speed, a size); fails for anything else.
    float Positive() const;
    /// This number, which must be finite and at least `minimum`; fails for anything else.
    float AtLeast(float minimum) const;
    /// This integral number; fails for fractions and for values outside the range of int.
    int Integer() const;
    /// This integral number, which must lie in [minimum, maximum] (a count, a size); fails for anything else.
    int IntegerIn(int minimum, int maximum) const;
    /// This boolean; fails for anything else.
    bool Boolean() const;
    /// This string; fails for anything else.
    std::string String() const;
    /// This array of `minimum` to `maximum` numbers; fails for anything else.
    std::vector<float> Numbers(std::size_t minimum, std::size_t maximum) const;
    /// This array of three numbers [x, y, z]; fails for anything else.
    sixages::Vector3 Vector3() const;
    /// This array [r, g, b] or [r, g, b, a], each 0..1 by convention; alpha is 1 when left out.
    sixages::Color Color() const;
    /// Index into `names` of this string; fails naming the choices when it is none of them.
    int OneOf(std::span<const std::string_view> names) const;
    /// As OneOf, but an integer is taken as the index itself; fails when it is no index of `names`.
    int OneOfOrIndex(std::span<const std::string_view> names) const;

    /// This value as T: bool, int, float, std::string, Vector3 or Color, read as the readers above do.
    template <class T>
    T As() const;
    /// Member `name` as T (see As), or `fallback` when it is missing.
    template <class T>
    T Or(std::string_view name, T fallback) const {
        const auto member = Find(name);
        return member ? member->As<T>() : fallback;
    }

    /// Throws JsonError "<file>: <pointer>: <what>".
    [[noreturn]] void Fail(std::string_view what) const;

private:
    const nlohmann::json& Object() const;

    const std::string* file_;
    const nlohmann::json* json_;
    std::string pointer_;
};

// As is defined for each type in the .cpp, where Vector3 and Color are complete.
template <>
bool JsonCursor::As<bool>() const;
template <>
int JsonCursor::As<int>() const;
template <>
float JsonCursor::As<float>() const;
template <>
std::string JsonCursor::As<std::string>() const;
template <>
sixages::Vector3 JsonCursor::As<sixages::Vector3>() const;
template <>
sixages::Color JsonCursor::As<sixages::Color>() const;

}  // namespace sixages
