/*
 * Lets gtest print vectors and quaternions in failure messages and compares them with a tolerance,
 * since rotation math rarely gives exact floats.
 */
#pragma once
// Gtest printers and tolerant checks for the math value types, shared by the core suites.

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages {

// Lives in the namespace of Vector3 so that gtest finds it by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Approximately(actual, expected, tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Compares by the angle between the rotations, not component by component. A NaN angle fails,
// because the comparison below is then false.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-3f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace sixages
