/*
 * Checks how a subject delivers when its subscribers change, or when another value is pushed, in
 * the middle of OnNext, and what completion and destruction leave behind. Most tests compare the
 * whole of log_, so a missing, extra or misplaced call fails them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"

namespace {

using sixages::DisposablePtr;
using sixages::Observable;

// A subject whose subscribers write "<name><value>" into one log, so tests read the delivery order.
class Subject : public ::testing::Test {
protected:
    DisposablePtr Log(const std::string& name) {
        return subject_.Subscribe([this, name](int v) { log_.push_back(name + std::to_string(v)); },
                                  [this, name] { log_.push_back(name + " done"); });
    }

    sixages::Subject<int> subject_;
    std::vector<std::string> log_;
};

TEST_F(Subject, DeliversToSubscribersInTheOrderTheySubscribed) {
    Log("a");
    Log("b");
    subject_.OnNext(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(Subject, SubscriberAddedDuringDeliveryGetsOnlyLaterValues) {
    subject_.Subscribe([this](int) {
        // The log is empty only during the first value, so "late" is added once. It misses the 1
        // that is being delivered, and its first entry is late2.
        if (log_.empty()) {
            Log("late");
        }
        log_.push_back("first");
    });
    subject_.OnNext(1);
    subject_.OnNext(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "first", "late2"}));
}

TEST_F(Subject, SubscriberDisposedDuringDeliveryBeforeItsTurnMissesTheValue) {
    DisposablePtr second;
    // second is captured by reference because it is assigned on the next line; it is set by the
    // time OnNext calls this.
    subject_.Subscribe([&](int) { second->Dispose(); });
    second = Log("b");
    subject_.OnNext(1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(Subject, SubscriberDisposedAfterItsTurnKeepsTheValueItGot) {
    const auto first = Log("a");
    subject_.Subscribe([&](int) { first->Dispose(); });
    subject_.OnNext(1);
    subject_.OnNext(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"a1"}));
}

TEST_F(Subject, SubscriberMayDisposeItselfWhileReceiving) {
    DisposablePtr self;
    self = subject_.Subscribe([&](int v) {
        log_.push_back("self" + std::to_string(v));
        self->Dispose();
    });
    Log("b");
    subject_.OnNext(1);
    subject_.OnNext(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"self1", "b1", "b2"}));
}

TEST_F(Subject, ValuePushedDuringDeliveryIsDeliveredAtOnce) {
    subject_.Subscribe([this](int v) {
        if (v == 1) {
            // The nested call runs to its end within this subscriber's turn, so "b" gets the 2
            // before the outer delivery reaches it with the 1. The check for 1 stops the
            // recursion.
            subject_.OnNext(2);
        }
    });
    Log("b");
    subject_.OnNext(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b2", "b1"}));
}

TEST_F(Subject, CompletionEndsEverySubscriberAndLaterOnesAtOnce) {
    Log("a");
    subject_.OnCompleted();
    subject_.OnNext(1);
    // Subscribing after completion calls the completion callback at once. The OnNext before it and
    // the second OnCompleted after it leave no entry.
    Log("late");
    subject_.OnCompleted();

    EXPECT_EQ(log_, (std::vector<std::string>{"a done", "late done"}));
    EXPECT_FALSE(subject_.HasObservers());
}

TEST_F(Subject, HasObserversFollowsSubscribeAndDispose) {
    EXPECT_FALSE(subject_.HasObservers());
    const auto handle = Log("a");
    EXPECT_TRUE(subject_.HasObservers());
    handle->Dispose();
    EXPECT_FALSE(subject_.HasObservers());
}

TEST(SubjectLifetime, StreamsOfADestroyedSubjectEndSilently) {
    auto subject = std::make_unique<sixages::Subject<int>>();
    const Observable<int> stream = subject->AsObservable();
    int calls = 0;
    const auto handle = stream.Subscribe([&](int) { ++calls; }, [&] { ++calls; });
    // Both the stream and the handle outlive the subject. Disposing the one and subscribing to the
    // other must still work, and calls counts values and completions alike, so 0 means neither
    // callback ran.
    subject.reset();

    handle->Dispose();
    stream.Subscribe([&](int) { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
