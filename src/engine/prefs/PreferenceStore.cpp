// The file is one object with a section per value type, {"ints":{..},"floats":{..},"strings":{..}}, so a
// value keeps its type across a save: a float that happens to be whole stays a float. Floats are JSON
// strings holding their shortest round-trip text: JSON numbers have no NaN or infinity, and a reader takes
// them as doubles first, which is not guaranteed to round back to the same float for every short text.
// Keys are written sorted, so saving the same values twice gives the same bytes.
//
// A file that breaks the caller's limits, does not parse, or holds anything but these three sections of
// well-typed values, is renamed aside rather than read in part: a later Save would otherwise overwrite what
// it could not understand. Temporary files of saves that a crash interrupted are deleted when the store opens.
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonInt.h"
#include "engine/json/JsonText.h"

namespace sixages {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;

// Sections of the file, in the order of the alternatives of PreferenceStore::Value.
constexpr std::array<std::string_view, std::variant_size_v<PreferenceStore::Value>> kSections{
    "ints", "floats", "strings"};

struct ToJson {
    Json operator()(int value) const { return value; }
    Json operator()(float value) const { return FormatFloatRoundTrip(value); }
    Json operator()(const std::string& value) const { return value; }
};

std::optional<PreferenceStore::Value> ReadValue(std::string_view section, const Json& json) {
    if (section == kSections[0] && FitsInt(json)) {
        return json.get<int>();
    }
    if (section == kSections[1] && json.is_string()) {
        return ParseFloat(json.get_ref<const std::string&>());
    }
    if (section == kSections[2] && json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

Values ReadValues(const Json& document) {
    if (!document.is_object()) {
        throw std::invalid_argument("not a JSON object");
    }
    Values values;
    for (const auto& [section, members] : document.items()) {
        if (std::find(kSections.begin(), kSections.end(), section) == kSections.end()) {
            throw std::invalid_argument("unknown section \"" + section + "\"");
        }
        if (!members.is_object()) {
            throw std::invalid_argument("section \"" + section + "\" is not an object");
        }
        for (const auto& [key, json] : members.items()) {
            std::optional<PreferenceStore::Value> value = ReadValue(section, json);
            if (!value) {
                throw std::invalid_argument("\"" + key + "\" in \"" + section +
                                            "\" has a value of another type");
            }
            values.insert_or_assign(key, std::move(*value));
        }
    }
    return values;
}

void SetAside(const fs::path& path, std::string_view reason) {
    const std::string outcome = KeepAside(path);
    Log::Error("Cannot load preferences from " + path.string() + " (" + std::string(reason) + "); " +
               outcome + "; starting with no preferences");
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path filePath, std::optional<ReadLimits> limits)
    : filePath_(std::move(filePath)) {
    RemoveStaleTemporaries(filePath_);
    if (!FileExists(filePath_)) {
        return;
    }
    try {
        const std::string text = limits ? ReadLimitedText(filePath_, *limits) : ReadTextFile(filePath_);
        values_ = ReadValues(ReadJsonText(text));
    } catch (const std::runtime_error& error) {
        SetAside(filePath_, error.what());
    } catch (const std::invalid_argument& error) {
        SetAside(filePath_, error.what());
    }
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

void PreferenceStore::Save() const {
    Json document = Json::object();
    for (const std::string_view section : kSections) {
        document[std::string(section)] = Json::object();
    }
    for (const auto& [key, value] : values_) {
        document[std::string(kSections[value.index()])][key] = std::visit(ToJson{}, value);
    }
    WriteTextFileAtomic(filePath_, WriteJsonText(std::move(document)));
}

}  // namespace sixages
