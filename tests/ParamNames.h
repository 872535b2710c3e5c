#pragma once
/// Names of parameterised test cases for INSTANTIATE_TEST_SUITE_P: short, readable and the same in every
/// build, so that `ctest -R` can pick one.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace sixages::test {

/// `text` with every character but letters and digits as '_', cut to `limit` characters; "empty" for "".
inline std::string NameOf(std::string_view text, std::size_t limit = 32) {
    if (text.empty()) {
        return "empty";
    }
    std::string name(text.substr(0, limit));
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

/// Names a case after its field `what`, a description.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return NameOf(info.param.what);
    }
};

/// Names a case of bare texts by its place and its text ("3_1_5" for "1,5" fourth in the list), since two
/// texts may read alike once cleaned.
struct IndexedTextName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return std::to_string(info.index) + "_" + NameOf(std::string_view(info.param), 24);
    }
};

}  // namespace sixages::test
