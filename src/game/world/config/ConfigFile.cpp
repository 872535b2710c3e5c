// Template references are resolved while the configuration loads, so a misspelt path fails at start-up
// naming the file and JSON pointer instead of when the game first builds that object.
#include "game/world/config/ConfigFile.h"

#include <string>
#include <utility>

#include "engine/scene/PrefabLibrary.h"
#include "game/world/config/TemplateRef.h"

namespace sixages::game {

namespace fs = std::filesystem;

ConfigFile::ConfigFile(fs::path assetsRoot, std::string_view relativePath)
    : _assetsRoot(std::move(assetsRoot)), _document(JsonDocument::Read(_assetsRoot / relativePath)) {}

TemplateRef ConfigFile::Template(const JsonCursor& node) const {
    TemplateRef ref{node.String()};
    const std::string file = PrefabLibrary::TemplateFile(_assetsRoot.string(), ref.path);
    if (!PrefabLibrary::IsTemplateKey(ref.path) || !fs::is_regular_file(file)) {
        node.Fail("template \"" + ref.path + "\" does not resolve: no file " + file);
    }
    return ref;
}

}  // namespace sixages::game
