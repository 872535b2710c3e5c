#pragma once
/// FieldCodec: turns the JSON value of a template field into the C++ value a component field takes.

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/scene/AssetPath.h"
#include "engine/scene/Layers.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateError.h"
#include "engine/scene/Transform.h"

namespace sixages {

/// Finds the objects of one instance by their path below its root ("" is the root, "a/b" a descendant).
class IObjectLookup {
public:
    virtual ~IObjectLookup() = default;
    /// The object at `path`; null if the instance has none.
    virtual SceneObject* FindObject(const std::string& path) const = 0;
};

/// What a template needs to know while it loads: its assets root and the object paths it must contain.
struct TemplateLoadState {
    std::string assetsRoot;
    /// Object references to check once the whole template is read: path, and where it was written.
    std::vector<std::pair<std::string, TemplateSite>> objectRefs;
};

/// Names of an enumeration's values for templates; specialise Values() for each enum used in fields.
template <class E>
struct EnumNames {
    static const std::map<std::string, E>& Values();
};

/// A decoded field value, resolved against an instance when it is applied (object references need one).
template <class V>
using Decoded = std::function<V(const IObjectLookup&)>;

template <class V>
struct FieldCodec;

namespace detail {
[[noreturn]] void FailType(const TemplateSite& site, const char* expected);
/// `j` at `site` as a cursor, once it is known to be a list of `min` to `max` entries; fails otherwise.
JsonCursor NumberList(const nlohmann::json& j, const TemplateSite& site, std::size_t min, std::size_t max);
void CheckAssetExists(const std::string& assetsRoot, const std::string& path, const TemplateSite& site);
/// `j` at `site` as a layer index, written as a layer name or a number 0..31; fails otherwise.
int ReadLayer(const nlohmann::json& j, const TemplateSite& site);

/// `at` as V (float, [x, y] as Vector2 or [x, y, z] as Vector3) with every number at least `minimum`.
template <class V>
V NumbersAtLeast(const JsonCursor& at, float minimum) {
    if constexpr (std::is_same_v<V, float>) {
        return at.AtLeast(minimum);
    } else {
        constexpr std::size_t kCount = std::is_same_v<V, Vector2> ? 2 : 3;
        at.Numbers(kCount, kCount);  // a wrong count is reported as for any vector
        const std::vector<JsonCursor> elements = at.Elements();
        float xyz[3] = {};
        for (std::size_t i = 0; i < kCount; ++i) xyz[i] = elements[i].AtLeast(minimum);
        if constexpr (kCount == 2) {
            return V{xyz[0], xyz[1]};
        } else {
            return V{xyz[0], xyz[1], xyz[2]};
        }
    }
}

template <class V>
Decoded<V> Constant(V value) {
    return [value = std::move(value)](const IObjectLookup&) { return value; };
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static Decoded<bool> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(site.At(j).Boolean());
    }
};

template <>
struct FieldCodec<int> {
    static Decoded<int> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(site.At(j).Integer());
    }
};

template <>
struct FieldCodec<float> {
    static Decoded<float> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(site.At(j).Number());
    }
};

template <>
struct FieldCodec<std::string> {
    static Decoded<std::string> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(site.At(j).String());
    }
};

template <>
struct FieldCodec<Vector2> {
    static Decoded<Vector2> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        const auto v = detail::NumberList(j, site, 2, 2).Numbers(2, 2);
        return detail::Constant(Vector2{v[0], v[1]});
    }
};

template <>
struct FieldCodec<Vector3> {
    static Decoded<Vector3> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(detail::NumberList(j, site, 3, 3).Vector3());
    }
};

/// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static Decoded<Quaternion> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        const Vector3 euler = detail::NumberList(j, site, 3, 3).Vector3();
        return detail::Constant(Quaternion::Euler(euler.x, euler.y, euler.z));
    }
};

/// Colours are [r, g, b] or [r, g, b, a], each 0..1.
template <>
struct FieldCodec<Color> {
    static Decoded<Color> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        return detail::Constant(detail::NumberList(j, site, 3, 4).Color());
    }
};

template <>
struct FieldCodec<AssetPath> {
    static Decoded<AssetPath> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState& state) {
        if (!j.is_string()) detail::FailType(site, "an asset path");
        detail::CheckAssetExists(state.assetsRoot, j.get<std::string>(), site);
        return detail::Constant(AssetPath{j.get<std::string>()});
    }
};

/// Layer masks are lists of layer names or numbers.
template <>
struct FieldCodec<LayerMask> {
    static Decoded<LayerMask> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        if (!j.is_array()) detail::FailType(site, "a list of layers");
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < j.size(); ++i) bits |= 1u << detail::ReadLayer(j[i], site / i);
        return detail::Constant(LayerMask(bits));
    }
};

/// Enumerations are written by value name (see EnumNames) or as their number.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static Decoded<E> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState&) {
        const JsonCursor at = site.At(j);
        if (j.is_number_integer()) {
            return detail::Constant(static_cast<E>(at.Integer()));
        }
        const auto& names = EnumNames<E>::Values();
        const auto it = names.find(at.String());
        if (it == names.end()) at.Fail("unknown value " + j.dump());
        return detail::Constant(it->second);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static Decoded<std::vector<V>> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState& state) {
        if (!j.is_array()) detail::FailType(site, "a list");
        std::vector<Decoded<V>> items;
        for (std::size_t i = 0; i < j.size(); ++i) {
            items.push_back(FieldCodec<V>::Read(j[i], site / i, state));
        }
        return [items = std::move(items)](const IObjectLookup& lookup) {
            std::vector<V> values;
            values.reserve(items.size());
            for (const auto& item : items) values.push_back(item(lookup));
            return values;
        };
    }
};

/// References to objects of the same template are written as their path below the template's root
/// ("" for the root itself); a Ref to a component type takes the first such component on that object.
template <class T>
struct FieldCodec<Ref<T>> {
    static Decoded<Ref<T>> Read(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState& state) {
        if (!j.is_string()) detail::FailType(site, "the path of an object in this template");
        const std::string path = j.get<std::string>();
        state.objectRefs.emplace_back(path, site);
        return [path](const IObjectLookup& lookup) -> Ref<T> {
            SceneObject* object = lookup.FindObject(path);
            if (object == nullptr) return {};
            if constexpr (std::is_same_v<T, SceneObject>) {
                return Ref<T>(object);
            } else if constexpr (std::is_same_v<T, Transform>) {
                return Ref<T>(&object->GetTransform());
            } else {
                return Ref<T>(object->GetComponent<T>());
            }
        };
    }
};

}  // namespace sixages
