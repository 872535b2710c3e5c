#pragma once
/// JsonText: compact UTF-8 JSON text of documents whose object members keep the order they were added in.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sixages {

/// Which object members WriteJsonText leaves out, at every depth; array elements are always written.
enum class JsonOmit {
    /// Every member is written.
    Nothing,
    /// Members whose value is null.
    Nulls,
    /// Members whose value is null, false or a number equal to 0; "", [] and {} are written.
    NullsAndDefaults,
};

/// `document` as one line without spaces, members in insertion order, UTF-8 written as it is (not escaped);
/// throws std::invalid_argument when a string in it is not valid UTF-8.
std::string WriteJsonText(nlohmann::ordered_json document, JsonOmit omit = JsonOmit::Nothing);

/// The document in `text`, which must hold exactly one JSON value and nothing after it but white space;
/// throws std::invalid_argument saying where the text goes wrong.
nlohmann::ordered_json ReadJsonText(std::string_view text);

}  // namespace sixages
