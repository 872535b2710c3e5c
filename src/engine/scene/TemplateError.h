#pragma once
/// TemplateError: a fault in a template or scene file, named by file and JSON path.

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/JsonCursor.h"
#include "engine/json/JsonError.h"

namespace sixages {

/// Thrown while loading templates and scenes: "<file>: <json path>: <what is wrong>". It is the error of
/// every JSON asset reader, so the faults a JsonCursor finds in a template are TemplateErrors too.
using TemplateError = JsonError;

/// Where in which file a value sits, for messages; `path` is a JSON pointer ("/children/0/position").
struct TemplateSite {
    std::string file;
    std::string path;

    /// The site of member or element `key` below this one.
    TemplateSite operator/(const std::string& key) const { return {file, path + "/" + key}; }
    TemplateSite operator/(std::size_t index) const { return *this / std::to_string(index); }
    /// `json`, the value at this site, as a cursor failing with TemplateError; valid while this site lives.
    JsonCursor At(const nlohmann::json& json) const { return JsonCursor(file, json, path); }
    /// Throws TemplateError at this site.
    [[noreturn]] void Fail(const std::string& what) const { FailAt(file, path, what); }
};

}  // namespace sixages
