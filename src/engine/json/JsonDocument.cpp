// The reason a file cannot be read is left out of the message on purpose: an asset that is not there is
// the usual case, and the file name says the rest. The parsed value lives on the heap so that the header
// needs only nlohmann's forward declarations.
#include "engine/json/JsonDocument.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/Files.h"
#include "engine/json/JsonError.h"

namespace sixages {
namespace {

nlohmann::json Parse(const std::string& file, std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        FailAt(file, "", std::string("is not valid JSON (") + error.what() + ")");
    }
}

}  // namespace

JsonDocument::JsonDocument(std::string file, std::string_view text)
    : file_(std::move(file)), json_(std::make_unique<const nlohmann::json>(Parse(file_, text))) {}

JsonDocument JsonDocument::Read(const std::filesystem::path& path) {
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const std::runtime_error&) {
        FailAt(path.string(), "", "cannot be opened");
    }
    return JsonDocument(path.string(), text);
}

JsonDocument::~JsonDocument() = default;

JsonCursor JsonDocument::Root() const {
    return JsonCursor(file_, *json_);
}

}  // namespace sixages
