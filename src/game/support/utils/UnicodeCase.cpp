// The tables are runs of code points that share one offset (CaseTables.inc, written by
// scripts/make-case-tables), about two hundred each, looked up by binary search. ICU would give the same
// answers, but it would be one more library, with its data, for the web build to carry for two small tables.
#include "game/support/utils/UnicodeCase.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace sixages::game {
namespace {

struct CaseRun {
    char32_t first;
    char32_t last;
    int stride;
    int offset;
};

#include "game/support/utils/CaseTables.inc"

char32_t Map(std::span<const CaseRun> runs, char32_t code) {
    const auto run = std::ranges::lower_bound(runs, code, {}, &CaseRun::last);
    if (run == runs.end() || code < run->first || (code - run->first) % run->stride != 0) {
        return code;
    }
    return static_cast<char32_t>(static_cast<std::int64_t>(code) + run->offset);
}

// The code point at the start of `text` and its length in bytes; length 0 for a byte that does not begin
// a well-formed sequence (overlong forms, surrogates and values past U+10FFFF included).
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) {
        return {0, 0};
    }
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {0, 0};
        }
        code = (code << 6u) | (byte(i) & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {code, length};
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    const unsigned lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(lead[length] | (code >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) {
        out += static_cast<char>(0x80u | ((code >> (6 * i)) & 0x3Fu));
    }
}

template <class F>
std::string MapText(std::string_view text, F map) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto [code, length] = Decode(text);
        if (length == 0) {
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        Encode(map(code), out);
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace

char32_t UnicodeCase::Fold(char32_t code) {
    return Map(kFoldRuns, code);
}

char32_t UnicodeCase::Lower(char32_t code) {
    return Map(kLowerRuns, code);
}

std::string UnicodeCase::FoldText(std::string_view text) {
    return MapText(text, Fold);
}

std::string UnicodeCase::LowerText(std::string_view text) {
    return MapText(text, Lower);
}

bool UnicodeCase::EqualsFolded(std::string_view a, std::string_view b) {
    return a == b || FoldText(a) == FoldText(b);
}

}  // namespace sixages::game
