#pragma once
/// JsonError: the fault that every reader of JSON assets throws, "<file>: <JSON pointer>: <what is wrong>".

#include <stdexcept>
#include <string_view>

namespace sixages {

/// A fault in a JSON asset; what() reads "<file>: <JSON pointer>: <what is wrong>".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws JsonError "<file>: <pointer>: <what>"; the document itself, pointer "", is written as "/".
[[noreturn]] void FailAt(std::string_view file, std::string_view pointer, std::string_view what);

}  // namespace sixages
