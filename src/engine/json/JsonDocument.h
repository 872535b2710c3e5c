#pragma once
/// JsonDocument: a parsed JSON asset that keeps the name of its file, the root of the cursors read from it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/JsonCursor.h"

namespace sixages {

/// One parsed document; neither copied nor moved, since its cursors point into it.
class JsonDocument {
public:
    /// Deepest nesting of arrays and objects an asset may have; deeper ones are refused before they are
    /// built, so that no reader recurses deep enough to overflow the stack.
    static constexpr int kMaxDepth = 64;

    /// Parses `text`, named `file` in messages; throws JsonError "<file>: /: is not valid JSON (<reason>)",
    /// or "<file>: <pointer>: nests deeper than 64 levels" naming the first array or object too deep.
    JsonDocument(std::string file, std::string_view text);
    /// Reads and parses the file at `path`, named path.string() in messages; throws JsonError
    /// "<file>: /: cannot be opened" when it cannot be read, or as the constructor.
    static JsonDocument Read(const std::filesystem::path& path);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /// The file as named in messages.
    const std::string& File() const { return file_; }
    /// The whole document, at pointer "".
    JsonCursor Root() const;

private:
    std::string file_;
    std::unique_ptr<const nlohmann::json> json_;
};

}  // namespace sixages
