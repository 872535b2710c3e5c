#pragma once
/// ConfigNode: a value inside a configuration file that knows its file and JSON pointer, so that every
/// failure reads "<file>: <pointer>: <what is wrong>".

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/world/config/ConfigEnums.h"

namespace sixages {
struct Color;
struct Vector3;
}  // namespace sixages

namespace sixages::game {

class ConfigNode;
struct ClipRef;
struct TemplateRef;

/// One parsed configuration file of an assets tree.
class ConfigFile {
public:
    /// Reads <assetsRoot>/<relativePath>; throws std::runtime_error "<file>: /: ..." when the file cannot be
    /// read or is not JSON.
    ConfigFile(std::filesystem::path assetsRoot, std::string_view relativePath);

    /// The whole document.
    ConfigNode Root() const;
    /// The file as named in messages: the assets root joined with the relative path.
    const std::string& Name() const { return _name; }
    /// The assets root that template references resolve against.
    const std::filesystem::path& AssetsRoot() const { return _assetsRoot; }

private:
    std::filesystem::path _assetsRoot;
    std::string _name;
    nlohmann::json _json;
};

/// A read-only view of one JSON value of a ConfigFile; valid while the file lives.
class ConfigNode {
public:
    /// The value `json` of `file`, reached by the JSON pointer `pointer` ("" for the document).
    ConfigNode(const ConfigFile& file, const nlohmann::json& json, std::string pointer);

    /// Member `name` of this object; fails when this is no object or the member is missing.
    ConfigNode At(std::string_view name) const;
    /// Member `name` of this object, or nullopt when missing; fails when this is no object.
    std::optional<ConfigNode> Find(std::string_view name) const;
    /// Fails on a member not named in `names`, so a misspelt field is not silently left at its default.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// The elements of this array; fails when this is no array or holds fewer than `minimum`, naming `why`.
    std::vector<ConfigNode> Elements(std::size_t minimum = 0, std::string_view why = {}) const;

    /// The value as T: int, float, std::string, Vector3, Color ([x, y, z], [r, g, b] or [r, g, b, a]),
    /// TemplateRef (a path whose template file exists under the assets root) or ClipRef (a path, unchecked).
    template <class T>
    T As() const;
    /// Index into `names` of this string, or this int when it is a valid index: the form enumerations take.
    int AsIndex(std::span<const std::string_view> names) const;
    /// The enumerator whose name (or value) this is; `names` lists the members by value.
    template <class E>
    E AsEnum(std::span<const std::string_view> names) const {
        return static_cast<E>(AsIndex(names));
    }

    /// Member `name` read as T; fails when missing.
    template <class T>
    T Required(std::string_view name) const {
        return At(name).As<T>();
    }
    /// Sets `field` from member `name` when present; leaves it unchanged otherwise.
    template <class T>
    void Optional(std::string_view name, T& field) const {
        if (const auto member = Find(name)) {
            field = member->As<T>();
        }
    }
    /// `read` applied to each element of this array, which must hold at least `minimum`.
    template <class Read>
    auto Each(Read read, std::size_t minimum = 0, std::string_view why = {}) const {
        std::vector<std::invoke_result_t<Read, const ConfigNode&>> values;
        for (const ConfigNode& element : Elements(minimum, why)) {
            values.push_back(read(element));
        }
        return values;
    }
    /// `read` applied to each element of this per-level array, which must hold at least kLevelCount.
    template <class Read>
    auto EachLevel(Read read) const {
        return Each(read, kLevelCount, "one per level");
    }

    /// Throws std::runtime_error "<file>: <pointer>: <what>".
    [[noreturn]] void Fail(std::string_view what) const;

private:
    const nlohmann::json& Object() const;

    const ConfigFile* _file;
    const nlohmann::json* _json;
    std::string _pointer;
};

template <>
int ConfigNode::As<int>() const;
template <>
float ConfigNode::As<float>() const;
template <>
std::string ConfigNode::As<std::string>() const;
template <>
Vector3 ConfigNode::As<Vector3>() const;
template <>
Color ConfigNode::As<Color>() const;
template <>
TemplateRef ConfigNode::As<TemplateRef>() const;
template <>
ClipRef ConfigNode::As<ClipRef>() const;

}  // namespace sixages::game
