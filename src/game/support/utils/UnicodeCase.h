#pragma once
/// UnicodeCase: the simple case folding and lower-case mapping of Unicode, on code points and UTF-8 text.

#include <string>
#include <string_view>

namespace sixages::game {

/// Simple mappings only: each code point maps to one code point (no "ß" to "ss"), independent of any
/// locale, from the tables of Unicode 15. Text that is not valid UTF-8 keeps its invalid bytes as they are.
class UnicodeCase {
public:
    /// The simple case folding of `code` ("Σ" and "ς" fold to "σ"); `code` when it has none.
    static char32_t Fold(char32_t code);
    /// The simple lower-case mapping of `code`; `code` when it has none.
    static char32_t Lower(char32_t code);
    /// `text` with every code point folded.
    static std::string FoldText(std::string_view text);
    /// `text` with every code point lower-cased.
    static std::string LowerText(std::string_view text);
    /// Whether the two texts are equal once both are folded.
    static bool EqualsFolded(std::string_view a, std::string_view b);
};

}  // namespace sixages::game
