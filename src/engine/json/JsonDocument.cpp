// The reason a file cannot be read is left out of the message on purpose: an asset that is not there is
// the usual case, and the file name says the rest. The parsed value lives on the heap so that the header
// needs only nlohmann's forward declarations. The nesting is checked by a first pass of nlohmann's event
// parser, which builds nothing and keeps the path to the current value, so that a document too deep is
// refused with the pointer of its first value too deep before any recursive code sees it.
#include "engine/json/JsonDocument.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Files.h"
#include "engine/json/JsonError.h"

namespace sixages {
namespace {

// Follows the parse, stopping at the first array or object below kMaxDepth others; `tooDeep` is then its
// pointer. Faults of the text itself are left to the real parse, which reports them.
class DepthCheck {
public:
    using Json = nlohmann::json;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    bool start_array(std::size_t) { return Open(true); }
    bool key(Json::string_t& name) {
        path_.back().key = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::optional<std::string> tooDeep;

private:
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool array) {
        if (path_.size() == static_cast<std::size_t>(JsonDocument::kMaxDepth)) {
            tooDeep = Pointer();
            return false;
        }
        path_.push_back(Level{array, 0, {}});
        return true;
    }
    bool Close() {
        path_.pop_back();
        return Value();
    }
    bool Value() {
        if (!path_.empty() && path_.back().array) {
            ++path_.back().index;
        }
        return true;
    }
    std::string Pointer() const {
        std::string pointer;
        for (const Level& level : path_) {
            pointer += "/" + (level.array ? std::to_string(level.index) : Escaped(level.key));
        }
        return pointer;
    }
    static std::string Escaped(const std::string& key) {
        std::string escaped;
        for (const char c : key) {
            escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return escaped;
    }

    std::vector<Level> path_;
};

nlohmann::json Parse(const std::string& file, std::string_view text) {
    DepthCheck depth;
    nlohmann::json::sax_parse(text, &depth);
    if (depth.tooDeep) {
        FailAt(file, *depth.tooDeep, "nests deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // a number beyond double is out_of_range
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
