#pragma once
/// TemplateError: a fault in a template or scene file, named by file and JSON path.

#include <stdexcept>
#include <string>

namespace sixages {

/// Thrown while loading templates and scenes: "<file>: <json path>: <what is wrong>".
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where in which file a value sits, for messages; `path` is a JSON pointer ("/children/0/position").
struct TemplateSite {
    std::string file;
    std::string path;

    /// The site of member or element `key` below this one.
    TemplateSite operator/(const std::string& key) const { return {file, path + "/" + key}; }
    TemplateSite operator/(std::size_t index) const { return *this / std::to_string(index); }
    /// Throws TemplateError at this site.
    [[noreturn]] void Fail(const std::string& what) const {
        throw TemplateError(file + ": " + (path.empty() ? "/" : path) + ": " + what);
    }
};

}  // namespace sixages
