/*
 * Saves a tiny image as PNG and checks both the written signature and the error raised when the
 * path cannot be written.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../json/TempDirectory.h"
#include "engine/json/Files.h"
#include "engine/render/Image.h"

namespace sixages {
namespace {

const Image kTwoByTwo(2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 200));

TEST(SavePng, WritesAPngFile) {
    const TempDirectory dir;
    const std::string path = (dir.Path() / "shot.png").string();
    SavePng(kTwoByTwo, path);
    EXPECT_EQ(ReadTextFile(path).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A screenshot on a full disk was once reported as saved.
TEST(SavePng, AFileThatCannotBeWrittenFailsNamingIt) {
    const TempDirectory dir;
    WriteTextFile(dir.Path() / "file", "a file, not a directory");
    // /dev/full opens but refuses the data as if the disk were full; the second path cannot even
    // be opened, because its parent is a regular file.
    for (const std::string& path : {std::string("/dev/full"), (dir.Path() / "file" / "shot.png").string()}) {
        try {
            SavePng(kTwoByTwo, path);
            ADD_FAILURE() << "saved " << path;
        } catch (const std::runtime_error& error) {
            // rfind from position 0 matches only a prefix, so further detail may follow the path.
            EXPECT_EQ(std::string(error.what()).rfind("Cannot write the PNG file " + path, 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace sixages
