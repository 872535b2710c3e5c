#pragma once
/// ConfigFile: one configuration file of an assets tree, read through JsonCursor, and the forms that only
/// the configuration has: template references checked against the tree, and per-level arrays.

#include <filesystem>
#include <string_view>

#include "engine/json/JsonCursor.h"
#include "engine/json/JsonDocument.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {

struct TemplateRef;

/// One parsed configuration file; its cursors are valid while it lives.
class ConfigFile {
public:
    /// Reads <assetsRoot>/<relativePath>, named so in messages; throws std::runtime_error "<file>: /: ..."
    /// when the file cannot be read or is not JSON.
    ConfigFile(std::filesystem::path assetsRoot, std::string_view relativePath);

    /// The whole document.
    JsonCursor Root() const { return _document.Root(); }
    /// `node` as a template reference: a path whose template <assets root>/prefabs/<path>.json exists;
    /// fails through `node` otherwise.
    TemplateRef Template(const JsonCursor& node) const;

private:
    std::filesystem::path _assetsRoot;
    JsonDocument _document;
};

/// `read` applied to each element of the per-level array `list`, which must hold at least kLevelCount.
template <class Read>
auto EachLevel(const JsonCursor& list, Read read) {
    return list.Each(read, kLevelCount, "one per level");
}

}  // namespace sixages::game
