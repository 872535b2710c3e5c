#pragma once
/// JsonFields: typed reads of the members of a JSON document, for the records' readers.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sixages::game {

/// Each reader takes the value and the name of what it is, used in its std::invalid_argument message
/// ("Timer.Minutes is not a 32-bit integer").
struct JsonFields {
    using Json = nlohmann::ordered_json;

    /// `value` itself when it is an object.
    static const Json& Object(const Json& value, std::string_view what);
    /// A whole number in the 32-bit range.
    static std::int32_t Int32(const Json& value, std::string_view what);
    /// A whole number in the 64-bit range.
    static std::int64_t Int64(const Json& value, std::string_view what);
    /// true or false.
    static bool Bool(const Json& value, std::string_view what);
    /// Any number in the float range, taken as the nearest float.
    static float Float(const Json& value, std::string_view what);
    /// A string.
    static std::string String(const Json& value, std::string_view what);

    /// Sets `field` from the member `name` of `object` with `read(value, name)`, unless the member is
    /// missing or null.
    template <class T, class Read>
    static void Member(const Json& object, std::string_view name, T& field, Read read) {
        const auto found = object.find(name);
        if (found != object.end() && !found->is_null()) {
            field = read(*found, name);
        }
    }
};

}  // namespace sixages::game
