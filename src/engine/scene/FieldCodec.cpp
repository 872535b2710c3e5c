#include "engine/scene/FieldCodec.h"

#include <filesystem>

namespace sixages::detail {

void FailType(const TemplateSite& site, const char* expected) { site.Fail(std::string("expected ") + expected); }

float ReadNumber(const nlohmann::json& j, const TemplateSite& site) {
    if (!j.is_number()) FailType(site, "a number");
    return j.get<float>();
}

std::vector<float> ReadNumbers(const nlohmann::json& j, const TemplateSite& site, std::size_t min, std::size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        site.Fail(min == max ? "expected a list of " + std::to_string(min) + " numbers"
                             : "expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    }
    std::vector<float> values;
    for (std::size_t i = 0; i < j.size(); ++i) values.push_back(ReadNumber(j[i], site / i));
    return values;
}

void CheckAssetExists(const std::string& assetsRoot, const std::string& path, const TemplateSite& site) {
    if (!std::filesystem::is_regular_file(std::filesystem::path(assetsRoot) / path)) {
        site.Fail("asset \"" + path + "\" does not exist under " + assetsRoot);
    }
}

}  // namespace sixages::detail
