// Values go through the shared JsonCursor readers; only the list-size check keeps its own words, which
// templates have always used ("expected a list of 3 numbers").
#include "engine/scene/FieldCodec.h"

#include <filesystem>

#include "engine/json/Files.h"

namespace sixages::detail {

void FailType(const TemplateSite& site, const char* expected) { site.Fail(std::string("expected ") + expected); }

// Checks the list and its length, not its entries: with min and max both 3, [1, "a", 3] passes
// here and is left to the cursor's number readers.
JsonCursor NumberList(const nlohmann::json& j, const TemplateSite& site, std::size_t min, std::size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        site.Fail(min == max ? "expected a list of " + std::to_string(min) + " numbers"
                             : "expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    }
    return site.At(j);
}

void CheckAssetExists(const std::string& assetsRoot, const std::string& path, const TemplateSite& site) {
    if (!FileExists(std::filesystem::path(assetsRoot) / path)) {
        site.Fail("asset \"" + path + "\" does not exist under " + assetsRoot);
    }
}

// LayerMask decoding shifts a bit by the result, so an index outside 0..31 must not get through. A
// number with a fraction part, such as 2.0, counts as neither form and fails.
int ReadLayer(const nlohmann::json& j, const TemplateSite& site) {
    if (j.is_number_integer()) {
        const int layer = j.get<int>();
        if (layer < 0 || layer >= Layers::kCount) site.Fail("layer must be 0..31");
        return layer;
    }
    if (!j.is_string()) site.Fail("expected a layer name or number");
    // NameToLayer gives -1 for an unknown or empty name, so a layer has to be defined before a
    // template naming it loads.
    const int layer = Layers::NameToLayer(j.get<std::string>());
    if (layer < 0) site.Fail("unknown layer \"" + j.get<std::string>() + "\"");
    return layer;
}

}  // namespace sixages::detail
