// Every read goes through a node that carries its JSON pointer, so a failure deep inside an asset still
// names the file and the exact place: "<file>: /levels/3/Prefab/0/Templates: holds 0 entries...". The
// document itself is printed as "/" rather than the empty pointer, which would read as a missing part.
//
// Numbers are read strictly: an int field takes only integral JSON numbers that fit an int, so 2.5 enemies
// or a count written as a string is reported instead of being rounded or ignored.
#include "game/world/config/ConfigNode.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "game/world/config/TemplateRef.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Quoted(std::string_view text) {
    return std::string("\"").append(text).append("\"");
}

std::string JoinNames(std::span<const std::string_view> names) {
    std::string joined;
    for (const std::string_view name : names) {
        joined.append(joined.empty() ? "" : ", ").append(name);
    }
    return joined;
}

// The unsigned case comes first because the library also reports unsigned numbers as integers, and
// reading a huge one as int64 could wrap to a value that seems to fit. 3000000000 is refused here,
// as is 2.0, which the parser stores as floating point.
bool FitsInt(const Json& json) {
    if (json.is_number_unsigned()) {
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!json.is_number_integer()) {
        return false;
    }
    const auto value = json.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Turns both an unopenable file and a parse error into the common message form, with "/" as the
// place since no node exists yet. An empty file counts as a parse error.
Json Parse(const std::string& name, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(name + ": /: cannot be opened");
    }
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(name + ": /: is not valid JSON (" + error.what() + ")");
    }
}

// Elements are converted before they are counted, so an entry that is not a number is reported at
// its own pointer, ahead of any complaint about the length.
std::vector<float> Floats(const ConfigNode& node, std::size_t minimum, std::size_t maximum) {
    auto values = node.Each([](const ConfigNode& element) { return element.As<float>(); });
    if (values.size() < minimum || values.size() > maximum) {
        node.Fail("holds " + std::to_string(values.size()) + " numbers, expected " + std::to_string(minimum) +
                  (minimum == maximum ? "" : " or " + std::to_string(maximum)));
    }
    return values;
}

}  // namespace

// The initialisers depend on the declaration order of the members: the parameter is moved into
// _assetsRoot first, so the path is built from the member, and _name must be ready before Parse
// uses it in messages.
ConfigFile::ConfigFile(fs::path assetsRoot, std::string_view relativePath)
    : _assetsRoot(std::move(assetsRoot)),
      _name((_assetsRoot / relativePath).string()),
      _json(Parse(_name, _assetsRoot / relativePath)) {}

ConfigNode ConfigFile::Root() const {
    return ConfigNode(*this, _json, "");
}

ConfigNode::ConfigNode(const ConfigFile& file, const Json& json, std::string pointer)
    : _file(&file), _json(&json), _pointer(std::move(pointer)) {}

ConfigNode ConfigNode::At(std::string_view name) const {
    auto member = Find(name);
    if (!member) {
        // A missing member has no JSON value of its own, so this temporary node borrows the
        // parent's value and only extends the pointer. Fail reads just the file and the pointer,
        // so the message names the absent field.
        ConfigNode(*_file, *_json, _pointer + "/" + std::string(name)).Fail("required field is missing");
    }
    return *std::move(member);
}

// A member that is present but null counts as found. Optional therefore goes on to convert it, and
// the conversion fails instead of keeping the default.
std::optional<ConfigNode> ConfigNode::Find(std::string_view name) const {
    const Json& object = Object();
    const auto member = object.find(name);
    if (member == object.end()) {
        return std::nullopt;
    }
    return ConfigNode(*_file, *member, _pointer + "/" + std::string(name));
}

// Checks for extra members only; absent ones are left to At. An empty list accepts nothing but an
// empty object.
void ConfigNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : Object().items()) {
        if (std::ranges::find(names, key) == names.end()) {
            ConfigNode(*_file, value, _pointer + "/" + key).Fail("unknown field");
        }
    }
}

std::vector<ConfigNode> ConfigNode::Elements(std::size_t minimum, std::string_view why) const {
    // The type is checked before the size because size() also answers for other values: 1 for a
    // number or string, and the member count for an object.
    if (!_json->is_array()) {
        Fail(std::string("expected an array, found ") + _json->type_name());
    }
    if (_json->size() < minimum) {
        Fail("holds " + std::to_string(_json->size()) + " entries, needs at least " +
             std::to_string(minimum) + (why.empty() ? "" : " (" + std::string(why) + ")"));
    }
    std::vector<ConfigNode> elements;
    // Each element's pointer gains its index, so entry 0 of "/levels/3/Prefab" becomes
    // "/levels/3/Prefab/0".
    for (std::size_t index = 0; index < _json->size(); ++index) {
        elements.emplace_back(*_file, (*_json)[index], _pointer + "/" + std::to_string(index));
    }
    return elements;
}

template <>
int ConfigNode::As<int>() const {
    if (!FitsInt(*_json)) {
        Fail("expected an integer, found " + _json->dump());
    }
    return _json->get<int>();
}

// Integral numbers are accepted too, so 3 reads as 3.0; values are narrowed to float precision.
template <>
float ConfigNode::As<float>() const {
    if (!_json->is_number()) {
        Fail("expected a number, found " + _json->dump());
    }
    return _json->get<float>();
}

template <>
std::string ConfigNode::As<std::string>() const {
    if (!_json->is_string()) {
        Fail("expected a string, found " + _json->dump());
    }
    return _json->get<std::string>();
}

template <>
Vector3 ConfigNode::As<Vector3>() const {
    const auto xyz = Floats(*this, 3, 3);
    return {xyz[0], xyz[1], xyz[2]};
}

// Alpha may be left out and is then opaque: [1, 0.5, 0] gives (1, 0.5, 0, 1).
template <>
Color ConfigNode::As<Color>() const {
    const auto rgba = Floats(*this, 3, 4);
    return {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
}

// The reference is the path below prefabs without its extension, so "a/b" is looked up as
// prefabs/a/b.json. An empty path is refused outright, whatever the file check would find. The
// returned reference keeps the short path, not the resolved file.
template <>
TemplateRef ConfigNode::As<TemplateRef>() const {
    TemplateRef ref{As<std::string>()};
    const fs::path file = _file->AssetsRoot() / "prefabs" / (ref.path + ".json");
    if (ref.path.empty() || !fs::is_regular_file(file)) {
        Fail("template " + Quoted(ref.path) + " does not resolve: no file " + file.string());
    }
    return ref;
}

template <>
ClipRef ConfigNode::As<ClipRef>() const {
    return ClipRef{As<std::string>()};
}

// An integer is taken as the index itself and anything else must be a string. With the names Melee
// and Gunfire, both 1 and "Gunfire" give 1, while 2 fails. A number such as 2.5 does not fit an
// int, so it falls through and is reported as not being a string.
int ConfigNode::AsIndex(std::span<const std::string_view> names) const {
    if (FitsInt(*_json)) {
        const int value = _json->get<int>();
        if (value < 0 || static_cast<std::size_t>(value) >= names.size()) {
            Fail(std::to_string(value) + " is not a value of " + JoinNames(names));
        }
        return value;
    }
    const auto name = std::ranges::find(names, As<std::string>());
    if (name == names.end()) {
        Fail("unknown value " + _json->dump() + ", expected one of " + JoinNames(names));
    }
    return static_cast<int>(name - names.begin());
}

// Must leave by throwing: callers go on to use the value straight after their check, with no
// return of their own.
void ConfigNode::Fail(std::string_view what) const {
    throw std::runtime_error(_file->Name() + ": " + (_pointer.empty() ? "/" : _pointer) + ": " +
                             std::string(what));
}

// The shared type check of Find and AllowOnly, so At, Required and Optional also fail at this
// node's pointer when it is not an object.
const Json& ConfigNode::Object() const {
    if (!_json->is_object()) {
        Fail(std::string("expected an object, found ") + _json->type_name());
    }
    return *_json;
}

}  // namespace sixages::game
