// Overlong forms, surrogates and values past U+10FFFF are malformed too, so every code point that comes
// out is one the font lookup can take.
#include "engine/ui/Utf8.h"

namespace sixages {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// What a lead byte tells: how many bytes follow, its own payload bits, and the smallest code point
// that needs this length, which exposes overlong forms.
struct Lead {
    int continuationBytes;
    char32_t bits;
    char32_t minimum;
};

bool LeadOf(unsigned char byte, Lead& lead) {
    if (byte < 0x80) {
        lead = {0, byte, 0};
    } else if ((byte & 0xE0) == 0xC0) {
        lead = {1, byte & 0x1Fu, 0x80};
    } else if ((byte & 0xF0) == 0xE0) {
        lead = {2, byte & 0x0Fu, 0x800};
    } else if ((byte & 0xF8) == 0xF0) {
        lead = {3, byte & 0x07u, 0x10000};
    } else {
        // A continuation byte in lead position, or 0xF8 and above.
        return false;
    }
    return true;
}

bool Valid(char32_t cp, char32_t minimum) {
    return cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        Lead lead{};
        if (!LeadOf(static_cast<unsigned char>(text[i++]), lead)) {
            out.push_back(kReplacement);
            continue;
        }
        char32_t cp = lead.bits;
        int read = 0;
        for (; read < lead.continuationBytes && i < text.size(); ++read, ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            // The offending byte is not consumed, so it is decoded next as a lead: C3 41 gives
            // U+FFFD and then "A".
            if ((byte & 0xC0) != 0x80) {
                break;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (byte & 0x3Fu);
        }
        // A sequence cut short by the end of the text also fails the count and yields one U+FFFD.
        out.push_back(read == lead.continuationBytes && Valid(cp, lead.minimum) ? cp : kReplacement);
    }
    return out;
}

}  // namespace sixages
