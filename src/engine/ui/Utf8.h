#pragma once
/// Utf8: turns UTF-8 text into Unicode code points for text layout.

#include <string>
#include <string_view>

namespace sixages {

/// The code points of `text`; each malformed or truncated sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace sixages
