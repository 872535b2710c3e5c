// The limits live in one table that both Validate and the loader use, so a setting from code and one from
// the asset are held to the same rules. The loader is strict: every field must be present and no other,
// so that a misspelt name fails instead of silently leaving a default.
#include "engine/nav/NavSettings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Files.h"
#include "engine/json/JsonText.h"
#include "engine/scene/Layers.h"

namespace sixages {
namespace {

using Json = nlohmann::ordered_json;

// One row of the limit table. `field` doubles as the JSON member name in the loader's error
// pointer, and `holds` is a plain function pointer, so a lambda used here cannot capture.
struct Limit {
    std::string_view field;
    std::string_view rule;
    bool (*holds)(const NavSettings&);
};

bool WholeCells(const NavSettings& s) {
    const float cells = s.tileSize / s.cellSize;
    // The quotient of two floats can miss a whole number slightly, hence the tolerance on the
    // fraction and on both bounds. 20 / 0.25 gives 80 and passes; 20 / 0.3 gives about 66.67,
    // which is 0.33 from 67, and fails.
    return std::abs(cells - std::round(cells)) < 1e-3f && cells >= 7.999f && cells <= 1000.001f;
}

bool SplitsIntoWholeCells(const NavSettings& s) {
    // Rounding rather than truncating keeps a quotient such as 79.9999 at 80 cells.
    const int cells = static_cast<int>(std::lround(s.tileSize / s.cellSize));
    // The lower bound on tileSplit comes first so that the remainder never divides by zero. With
    // 80 cells, a split of 2 leaves 40 per tile and passes, while 3 leaves a remainder of 2 and
    // fails.
    return s.tileSplit >= 1 && s.tileSplit <= 8 && cells % s.tileSplit == 0 && cells / s.tileSplit >= 8;
}

// Row order matters: cellSize is checked before the tile rows divide by it, and tileSize before
// tileSplit rounds the cell count to an int. The collect settings have no row because every value
// of theirs is valid.
const Limit kLimits[] = {
    {"agentRadius", "must be > 0", [](const NavSettings& s) { return s.agentRadius > 0.0f; }},
    {"agentHeight", "must be > 0", [](const NavSettings& s) { return s.agentHeight > 0.0f; }},
    {"agentMaxClimb", "must be >= 0", [](const NavSettings& s) { return s.agentMaxClimb >= 0.0f; }},
    {"agentMaxSlope", "must be >= 0 and < 90",
     [](const NavSettings& s) { return s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f; }},
    {"cellSize", "must be > 0", [](const NavSettings& s) { return s.cellSize > 0.0f; }},
    {"cellHeight", "must be > 0", [](const NavSettings& s) { return s.cellHeight > 0.0f; }},
    {"tileSize", "must be a whole number of cells, 8 to 1000", WholeCells},
    {"tileSplit", "must be 1 to 8 and split tileSize into whole tiles of 8 cells or more",
     SplitsIntoWholeCells},
    {"queryExtents", "must be > 0 on every axis",
     [](const NavSettings& s) {
         return s.queryExtents.x > 0.0f && s.queryExtents.y > 0.0f && s.queryExtents.z > 0.0f;
     }},
    {"maxAgents", "must be 1 to 1000",
     [](const NavSettings& s) { return s.maxAgents >= 1 && s.maxAgents <= 1000; }},
    {"tileCacheCapacity", "must be 0 to 65536",
     [](const NavSettings& s) { return s.tileCacheCapacity >= 0 && s.tileCacheCapacity <= 65536; }},
};

// Returns the first failing row in table order, or null when all hold. The pointer is into the
// static table, so it stays valid for the caller.
const Limit* FirstBroken(const NavSettings& settings) {
    for (const Limit& limit : kLimits) {
        if (!limit.holds(settings)) {
            return &limit;
        }
    }
    return nullptr;
}

// Reads the members of one document, failing with "<file>: /<member>: <what>".
class Reader {
public:
    Reader(std::string file, const Json& root) : file_(std::move(file)), root_(root) {}

    [[noreturn]] void Fail(std::string_view pointer, std::string_view what) const {
        throw std::runtime_error(file_ + ": " + std::string(pointer) + ": " + std::string(what));
    }

    const Json& Member(std::string_view name) const {
        const auto found = root_.find(name);
        if (found == root_.end()) {
            // The pointer names the root, since an absent member has no place of its own in the
            // document.
            Fail("/", "lacks the member \"" + std::string(name) + "\"");
        }
        return *found;
    }

    float Float(std::string_view name) const { return NumberAt(Member(name), "/" + std::string(name)); }

    int Int(std::string_view name) const {
        return WholeAt(Member(name), "/" + std::string(name), std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), "is not a whole number");
    }

    bool Bool(std::string_view name) const {
        const Json& value = Member(name);
        if (!value.is_boolean()) {
            Fail("/" + std::string(name), "is not true or false");
        }
        return value.get<bool>();
    }

    Vector3 Vector(std::string_view name) const {
        const Json& value = Member(name);
        const std::string pointer = "/" + std::string(name);
        if (!value.is_array() || value.size() != 3) {
            Fail(pointer, "is not an array of 3 numbers");
        }
        return {NumberAt(value[0], pointer + "/0"), NumberAt(value[1], pointer + "/1"),
                NumberAt(value[2], pointer + "/2")};
    }

    unsigned LayerMask(std::string_view name) const {
        const Json& value = Member(name);
        const std::string pointer = "/" + std::string(name);
        if (!value.is_array()) {
            Fail(pointer, "is not an array of layer numbers");
        }
        unsigned mask = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // WholeAt throws for a number out of range before the shift happens. Repeated layers
            // set the same bit again, and an empty array gives 0: [0, 3] becomes 1 | 8 = 9.
            mask |= 1u << WholeAt(value[i], pointer + "/" + std::to_string(i), 0, Layers::kCount - 1,
                                  "is not a layer number 0 to 31");
        }
        return mask;
    }

    // Rejects unknown names only; missing ones are caught by Member as each field is read.
    // Together they make the file's fields match exactly.
    void AllowOnly(std::initializer_list<std::string_view> names) const {
        for (const auto& [key, value] : root_.items()) {
            if (std::find(names.begin(), names.end(), key) == names.end()) {
                Fail("/" + key, "is not a navigation setting");
            }
        }
    }

private:
    int WholeAt(const Json& value, const std::string& pointer, long long low, long long high,
                std::string_view what) const {
        // The type is tested before the value is fetched, so 2.0, which parses as floating point,
        // is refused. The range is compared as long long before narrowing, so 3000000000 fails
        // instead of wrapping to a negative int.
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
            Fail(pointer, what);
        }
        return value.get<int>();
    }

    float NumberAt(const Json& value, const std::string& pointer) const {
        if (!value.is_number()) {
            Fail(pointer, "is not a number");
        }
        // A valid JSON number can still be too large for a float: 1e39 would become infinity.
        if (!std::isfinite(value.get<float>())) {
            Fail(pointer, "is not a number within the float range");
        }
        return value.get<float>();
    }

    std::string file_;
    // Held by reference, so the parsed document must outlive the reader.
    const Json& root_;
};

Json ParseFile(const std::string& name, const std::filesystem::path& file) {
    try {
        return ReadJsonText(ReadTextFile(file));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(name + ": /: is not valid JSON (" + error.what() + ")");
    }
}

}  // namespace

// Breaking a limit from code gives invalid_argument; the loader reports the same broken row as
// runtime_error with the file name and pointer.
void NavSettings::Validate() const {
    if (const Limit* broken = FirstBroken(*this)) {
        throw std::invalid_argument("Invalid navigation settings: " + std::string(broken->field) + ": " +
                                    std::string(broken->rule));
    }
}

NavSettings LoadNavSettings(const std::filesystem::path& file) {
    const std::string name = file.string();
    const Json root = ParseFile(name, file);
    const Reader read(name, root);
    // This must come before AllowOnly, which takes the document's keys to be setting names.
    if (!root.is_object()) {
        read.Fail("/", "is not an object");
    }
    // This list must agree with the reads below: a name missing here makes a file that gives it
    // fail, and one that is only here would be accepted but ignored.
    read.AllowOnly({"agentRadius", "agentHeight", "agentMaxClimb", "agentMaxSlope", "cellSize", "cellHeight",
                    "tileSize", "tileSplit", "collectLayers", "collectMarked", "queryExtents", "maxAgents",
                    "tileCacheCapacity"});
    NavSettings settings;
    settings.agentRadius = read.Float("agentRadius");
    settings.agentHeight = read.Float("agentHeight");
    settings.agentMaxClimb = read.Float("agentMaxClimb");
    settings.agentMaxSlope = read.Float("agentMaxSlope");
    settings.cellSize = read.Float("cellSize");
    settings.cellHeight = read.Float("cellHeight");
    settings.tileSize = read.Float("tileSize");
    settings.tileSplit = read.Int("tileSplit");
    settings.collectLayers = read.LayerMask("collectLayers");
    settings.collectMarked = read.Bool("collectMarked");
    settings.queryExtents = read.Vector("queryExtents");
    settings.maxAgents = read.Int("maxAgents");
    settings.tileCacheCapacity = read.Int("tileCacheCapacity");
    // Limits are checked once everything is read, because the tile rules combine several fields.
    // The field reported is the first in table order, whatever the order in the file.
    if (const Limit* broken = FirstBroken(settings)) {
        read.Fail("/" + std::string(broken->field), broken->rule);
    }
    return settings;
}

}  // namespace sixages
