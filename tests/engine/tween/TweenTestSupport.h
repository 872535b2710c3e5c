#pragma once
// Shared by the tween suites: a value the tweens drive, and a fixture that starts and ends with no tween.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/tween/TweenManager.h"

namespace tween_test {

// A value with a getter and setter to hand to a tween; counts the writes.
template <typename T>
struct Slot {
    T value{};
    int writes = 0;

    std::function<T()> Get() {
        return [this] { return value; };
    }
    std::function<void(T)> Set() {
        return [this](T v) {
            value = v;
            ++writes;
        };
    }
};

// The manager is process-wide: every test starts and ends with nothing playing.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { sixages::TweenManager::Clear(); }
    void TearDown() override { sixages::TweenManager::Clear(); }

    static void Step(float dt) { sixages::TweenManager::Update(dt); }
};

enum class Thrown { InvalidArgument, RuntimeError };

// A call that must fail, with the exception type and text it must fail with.
struct Rejection {
    const char* name;
    std::function<void()> call;
    Thrown type;
    std::string message;
};

inline void ExpectRejected(const Rejection& r) {
    try {
        r.call();
        ADD_FAILURE() << r.name << ": nothing thrown";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(r.type, Thrown::InvalidArgument) << r.name;
        EXPECT_EQ(e.what(), r.message) << r.name;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(r.type, Thrown::RuntimeError) << r.name;
        EXPECT_EQ(e.what(), r.message) << r.name;
    }
}

}  // namespace tween_test
