// Keys come from our own asset files, but a key that climbs out of the prefabs folder is refused all the
// same, so a template reference can only ever name a template.
#include "engine/scene/PrefabLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/json/JsonDocument.h"
#include "engine/scene/Prefab.h"

namespace sixages {
namespace {

[[noreturn]] void Fail(const TemplateSite& referencedFrom, const std::string& what) {
    if (!referencedFrom.file.empty())
        referencedFrom.Fail(what);
    throw TemplateError(what);
}

}  // namespace

bool PrefabLibrary::IsTemplateKey(const std::string& key) {
    if (key.empty() || key.front() == '/')
        return false;
    for (const auto& part : std::filesystem::path(key)) {
        if (part == "..")
            return false;
    }
    return true;
}

std::string PrefabLibrary::TemplateFile(const std::string& assetsRoot, const std::string& key) {
    return assetsRoot + "/prefabs/" + key + ".json";
}

PrefabLibrary::PrefabLibrary(std::string assetsRoot) : assetsRoot_(std::move(assetsRoot)) {}

PrefabLibrary& PrefabLibrary::Main() {
    static PrefabLibrary library("assets");
    return library;
}

void PrefabLibrary::SetMainAssetsRoot(std::string assetsRoot) {
    Main() = PrefabLibrary(std::move(assetsRoot));
}

std::shared_ptr<const Prefab> PrefabLibrary::Load(const std::string& key,
                                                  const TemplateSite& referencedFrom) {
    if (const auto it = loaded_.find(key); it != loaded_.end()) {
        return it->second;
    }
    if (!IsTemplateKey(key))
        Fail(referencedFrom, "\"" + key + "\" is not a template key");
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        Fail(referencedFrom, "template \"" + key + "\" contains itself");
    }
    const std::string file = TemplateFile(assetsRoot_, key);
    std::ifstream in(file);
    if (!in)
        Fail(referencedFrom, "no template \"" + key + "\" (" + file + ")");
    const JsonDocument document = JsonDocument::Read(file);
    loading_.push_back(key);
    std::shared_ptr<const Prefab> prefab;
    try {
        prefab = Prefab::Read(document.Root().Value(), TemplateSite{file, ""}, *this);
    } catch (...) {
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    return loaded_[key] = prefab;
}

void PrefabLibrary::ReleaseUnused() {
    // A template nested in another is held by it too, so letting one go can free more: repeat until none.
    while (std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace sixages
