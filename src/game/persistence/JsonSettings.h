#pragma once
/// JsonSettings: the one set of JSON settings the saved-game store writes and reads its records with, and
/// the value converters that put vectors and rotations into "|"-joined strings.

#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/json/JsonText.h"

namespace sixages::game {

/// 2D vector as "x|y"; each number in general format, at most 7 significant digits, a full stop.
struct Vector2JsonConverter {
    using Value = Vector2;
    static nlohmann::ordered_json Write(Vector2 value);
    /// std::invalid_argument unless the value is a string of exactly two such floats.
    static Vector2 Read(const nlohmann::ordered_json& json);
};

/// 3D vector as "x|y|z", numbers as for Vector2JsonConverter.
struct Vector3JsonConverter {
    using Value = Vector3;
    static nlohmann::ordered_json Write(Vector3 value);
    /// std::invalid_argument unless the value is a string of exactly three floats.
    static Vector3 Read(const nlohmann::ordered_json& json);
};

/// Quaternion as "x|y|z|w", numbers as for Vector2JsonConverter.
struct QuaternionJsonConverter {
    using Value = Quaternion;
    static nlohmann::ordered_json Write(Quaternion value);
    /// std::invalid_argument unless the value is a string of exactly four floats (taken as they are).
    static Quaternion Read(const nlohmann::ordered_json& json);
};

/// An optional value through `Converter`: an empty one is JSON null, which the writer leaves out.
template <class Converter>
struct NullableJsonConverter {
    using Value = std::optional<typename Converter::Value>;
    static nlohmann::ordered_json Write(const Value& value) {
        return value ? Converter::Write(*value) : nlohmann::ordered_json();
    }
    /// Null reads as empty; anything else as Converter reads it.
    static Value Read(const nlohmann::ordered_json& json) {
        return json.is_null() ? Value() : Value(Converter::Read(json));
    }
};

/// Optional 3D vector.
using NullableVector3JsonConverter = NullableJsonConverter<Vector3JsonConverter>;
/// Optional quaternion.
using NullableQuaternionJsonConverter = NullableJsonConverter<QuaternionJsonConverter>;

/// A list of converters; a value of type T goes through the first one whose Value is T.
template <class... Converters>
struct JsonConverters {
    /// `value` as JSON.
    template <class T>
    static nlohmann::ordered_json Write(const T& value) {
        static_assert(!std::is_void_v<For<T>>, "no converter in the list takes this type");
        return For<T>::Write(value);
    }
    /// The T in `json`; std::invalid_argument when it does not hold one.
    template <class T>
    static T Read(const nlohmann::ordered_json& json) {
        static_assert(!std::is_void_v<For<T>>, "no converter in the list takes this type");
        return For<T>::Read(json);
    }

private:
    template <class T, class... Rest>
    struct First {
        using Type = void;
    };
    template <class T, class C, class... Rest>
    struct First<T, C, Rest...> {
        using Type =
            std::conditional_t<std::is_same_v<T, typename C::Value>, C, typename First<T, Rest...>::Type>;
    };
    template <class T>
    using For = typename First<T, Converters...>::Type;
};

/// The saved-game store's settings: null members and members holding their type's default (false, 0) are
/// left out, the text is compact, and vectors and rotations go through the converters listed here, in
/// this order. Records hold values only, so there are no reference loops to break.
struct SharedJsonSettings {
    static constexpr JsonOmit kOmit = JsonOmit::NullsAndDefaults;
    using Converters =
        JsonConverters<Vector2JsonConverter, Vector3JsonConverter, NullableVector3JsonConverter,
                       QuaternionJsonConverter, NullableQuaternionJsonConverter>;

    /// `document` as text under these settings.
    static std::string Write(nlohmann::ordered_json document) {
        return WriteJsonText(std::move(document), kOmit);
    }
};

}  // namespace sixages::game
