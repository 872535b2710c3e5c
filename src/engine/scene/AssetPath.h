#pragma once
/// AssetPath: a file under the assets root, named by its path relative to it.

#include <string>

namespace sixages {

/// A file under the assets root, by its path relative to it ("anim/Player.json"); templates check it exists.
struct AssetPath {
    std::string path;
    bool operator==(const AssetPath&) const = default;
};

}  // namespace sixages
