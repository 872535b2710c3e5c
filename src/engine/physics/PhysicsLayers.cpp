// The file is read once at start-up and checked strictly: an unknown member, a repeated name or a pair
// naming no layer stops the game with the place in the file, instead of a contact that silently never
// happens in play. Failures read "<file>: <JSON pointer>: <what is wrong>", as for the other config files.
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/json/Files.h"
#include "engine/json/JsonText.h"

namespace sixages {
namespace {

using Json = nlohmann::ordered_json;

// Throws the one error format used for content problems. An empty pointer, meaning the whole
// document, is printed as "/".
[[noreturn]] void Fail(const std::string& file, const std::string& pointer, const std::string& what) {
    throw std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Parses the text and checks the top level only; ReadNames and Parse check what the two members
// hold. A syntax error is rethrown through Fail so that it names the file too.
Json ReadDocument(std::string_view text, const std::string& file) {
    Json document;
    try {
        document = ReadJsonText(text);
    } catch (const std::invalid_argument& error) {
        Fail(file, "", std::string("is not valid JSON (") + error.what() + ")");
    }
    // Parse later reads both members from a const document, where operator[] must not be given a
    // missing key, so their presence is settled here.
    if (!document.is_object() || !document.contains("layers") || !document.contains("collisions")) {
        Fail(file, "", "expected an object with \"layers\" and \"collisions\"");
    }
    for (const auto& [name, value] : document.items()) {
        if (name != "layers" && name != "collisions") {
            Fail(file, "", "unexpected member " + Quoted(name));
        }
    }
    return document;
}

// Returns the names in file order; a name's position becomes its layer number. The upper limit
// matters because Parse shifts 1u by that number, which has room for 32 layers.
std::vector<std::string> ReadNames(const Json& layers, const std::string& file) {
    if (!layers.is_array() || layers.empty() || layers.size() > PhysicsLayers::kMaxLayers) {
        Fail(file, "/layers", "expected an array of 1 to 32 layer names");
    }
    std::vector<std::string> names;
    for (const Json& layer : layers) {
        // Each accepted name is appended, so the count so far is also the index of the element
        // being checked.
        const std::string pointer = "/layers/" + std::to_string(names.size());
        if (!layer.is_string() || layer.get<std::string>().empty()) {
            Fail(file, pointer, "expected a non-empty layer name");
        }
        // Lookups by name stop at the first match, so a second layer of the same name could never
        // be reached.
        if (std::ranges::find(names, layer.get<std::string>()) != names.end()) {
            Fail(file, pointer, "layer " + Quoted(layer.get<std::string>()) + " is named twice");
        }
        names.push_back(layer.get<std::string>());
    }
    return names;
}

// Turns a layer name into its index in `names`, which serves as both the row and the bit number in
// the masks. The match is exact, including case.
int ReadLayer(const Json& value, const std::vector<std::string>& names, const std::string& file,
              const std::string& pointer) {
    if (!value.is_string()) {
        Fail(file, pointer, "expected a layer name");
    }
    const auto found = std::ranges::find(names, value.get<std::string>());
    if (found == names.end()) {
        Fail(file, pointer, "unknown layer " + Quoted(value.get<std::string>()));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

// Without a file there is one layer, "Default", whose bit 0 is set in its own mask, so it collides
// with itself.
PhysicsLayers::PhysicsLayers() : names_{"Default"} {
    masks_[0] = 1u;
}

// The path is passed on only to be quoted in error messages.
PhysicsLayers PhysicsLayers::Load(const std::filesystem::path& file) {
    return Parse(ReadTextFile(file), file.string());
}

PhysicsLayers PhysicsLayers::Parse(std::string_view text, const std::string& file) {
    const Json document = ReadDocument(text, file);
    PhysicsLayers layers;
    // The names must be in place before the pairs are read, since ReadLayer resolves each pair
    // against them.
    layers.names_ = ReadNames(document["layers"], file);
    // Clears the bit set by the default constructor; otherwise layer 0 would collide with itself
    // even when the file lists no such pair.
    layers.masks_ = {};
    const Json& collisions = document["collisions"];
    if (!collisions.is_array()) {
        Fail(file, "/collisions", "expected an array of layer pairs");
    }
    for (std::size_t i = 0; i < collisions.size(); ++i) {
        const std::string pointer = "/collisions/" + std::to_string(i);
        if (!collisions[i].is_array() || collisions[i].size() != 2) {
            Fail(file, pointer, "expected a pair of layer names");
        }
        const int a = ReadLayer(collisions[i][0], layers.names_, file, pointer + "/0");
        const int b = ReadLayer(collisions[i][1], layers.names_, file, pointer + "/1");
        // Both directions are set, so Collide gives the same answer whichever layer comes first.
        // The pair of layers 0 and 2 adds 4 to mask 0 and 1 to mask 2. A repeated pair changes
        // nothing, and a layer paired with itself sets its own bit.
        layers.masks_[a] |= 1u << b;
        layers.masks_[b] |= 1u << a;
    }
    return layers;
}

// An unknown name throws instead of returning a marker value, so a returned index is always a
// valid layer.
int PhysicsLayers::NameToLayer(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) {
        throw std::invalid_argument("No physics layer is named " + Quoted(name));
    }
    return static_cast<int>(found - names_.begin());
}

// A number outside the table gives an empty string, which cannot be mistaken for a loaded layer
// because ReadNames rejects empty names.
std::string PhysicsLayers::LayerToName(int layer) const {
    return layer >= 0 && layer < Count() ? names_[static_cast<std::size_t>(layer)] : std::string();
}

bool PhysicsLayers::Collide(int a, int b) const {
    const auto named = [this](int layer) { return layer >= 0 && layer < Count(); };
    // The range checks come first because they guard both the array index and the shift. With mask
    // 4 and b = 2, 4 >> 2 & 1 is 1, so the layers collide; b = 1 gives 0.
    return named(a) && named(b) && (masks_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

}  // namespace sixages
