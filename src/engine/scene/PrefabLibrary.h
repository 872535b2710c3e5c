#pragma once
/// PrefabLibrary: loads templates by key from the assets folder and keeps them while they are used.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TemplateError.h"

namespace sixages {

class Prefab;

/// Templates live in <assets root>/prefabs/<key>.json; a key is a relative path without the extension
/// ("world/age1/Tile_A"). Main thread only.
class PrefabLibrary {
public:
    explicit PrefabLibrary(std::string assetsRoot);

    /// The library the game uses; its root is set once at start-up.
    static PrefabLibrary& Main();
    /// Points the main library at an assets root and forgets what it had loaded.
    static void SetMainAssetsRoot(std::string assetsRoot);

    /// The assets root directory.
    const std::string& AssetsRoot() const { return assetsRoot_; }
    /// Whether `key` may name a template: not empty, relative, and not climbing out with "..".
    static bool IsTemplateKey(const std::string& key);
    /// The file of template `key` below `assetsRoot`: <assetsRoot>/prefabs/<key>.json.
    static std::string TemplateFile(const std::string& assetsRoot, const std::string& key);
    /// The template with this key, read on first use. A missing, unreadable or faulty template throws
    /// TemplateError; `referencedFrom` names where the key was written, when it came from a file.
    std::shared_ptr<const Prefab> Load(const std::string& key, const TemplateSite& referencedFrom = {});
    /// Whether the template with this key has been read and is held.
    bool Holds(const std::string& key) const { return loaded_.contains(key); }
    /// Forgets the templates that nothing outside the library holds any more.
    void ReleaseUnused();
    /// Number of templates held.
    std::size_t LoadedCount() const { return loaded_.size(); }

private:
    std::string assetsRoot_;
    std::map<std::string, std::shared_ptr<const Prefab>> loaded_;
    std::vector<std::string> loading_;  // keys being read, to catch a template that contains itself
};

}  // namespace sixages
