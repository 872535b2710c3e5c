#pragma once
/// Unit: the value of streams that only say that something happened.

namespace sixages {

/// The one value of a value-less stream; all Units are equal.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace sixages
