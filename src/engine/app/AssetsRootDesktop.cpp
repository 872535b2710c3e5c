// On the desktop the data sits at a fixed place relative to the program (SIXAGES_DATA_FROM_PROGRAM, set by
// the build from the install layout: "../share/sixages" from "bin"), so a prefix that is moved or unpacked
// elsewhere keeps working. The build tree gets the same shape from a link beside the program's folder to the
// source tree's assets, so one rule serves both and an installed game can never fall back to a source tree.
// SDL reports the folder of the executable's real path, so a symlink to the program leads to its data too.
#include "engine/app/AssetsRoot.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace sixages {

std::string AssetsRoot() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (!base) {
        throw std::runtime_error(std::string("cannot find the program's own folder: ") + SDL_GetError());
    }
    const std::filesystem::path root =
        (std::filesystem::path(base.get()) / SIXAGES_DATA_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        throw std::runtime_error("the game's data folder " + root.string() + " is missing (it belongs at " +
                                 SIXAGES_DATA_FROM_PROGRAM + " from the program's folder)");
    }
    return root.string();
}

}  // namespace sixages
