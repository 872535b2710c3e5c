/*
 * Pushes integers through a Subject, wraps its stream in operators, and compares the values, the
 * completions and whether the source still has observers. The operators share one parameterized
 * test fed from a table. The separate tests cover what belongs to a single subscription, disposal,
 * streams built from a function, and rejected arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace {

using sixages::Disposable;
using sixages::DisposablePtr;
using sixages::Observable;
using sixages::Observer;
using sixages::Subject;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Watch subscribes lambdas that capture this, so a Recorder must stay alive and in place for as
// long as its stream can deliver.
struct Recorder {
    std::vector<int> values;
    int completions = 0;

    DisposablePtr Watch(const Observable<int>& stream) {
        return stream.Subscribe([this](int v) { values.push_back(v); }, [this] { ++completions; });
    }
};

// One row of the table. apply builds the stream under test from the source, expected is what the
// inputs 1 to 6 turn into, and completesBeforeSource tells whether the operator ends the stream
// before the source completes.
struct OperatorCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> expected;
    bool completesBeforeSource;
};

// GoogleTest finds this function through the argument's namespace and prints the row by name.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* os) {
    *os << c.name;
}

class ObservableOperators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(ObservableOperators, PassOnTheExpectedValuesAndCompleteOnce) {
    Subject<int> source;
    Recorder recorder;
    recorder.Watch(GetParam().apply(source.AsObservable()));

    for (int v = 1; v <= 6; ++v) {
        source.OnNext(v);
    }
    EXPECT_EQ(recorder.values, GetParam().expected);
    EXPECT_EQ(recorder.completions, GetParam().completesBeforeSource ? 1 : 0);
    // An operator that has completed must also let go of the source. After six values the source
    // has no observer left in the Take, TakeNone, First and Chain rows, and still has one in the
    // others.
    EXPECT_EQ(source.HasObservers(), !GetParam().completesBeforeSource);

    // This brings the open streams to their one completion and must not add a second to those that
    // ended early.
    source.OnCompleted();
    EXPECT_EQ(recorder.completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Observable, ObservableOperators,
    ::testing::Values(OperatorCase{"Where",
                                   [](const auto& s) { return s.Where([](int v) { return v % 2 == 0; }); },
                                   {2, 4, 6},
                                   false},
                      OperatorCase{"Select",
                                   [](const auto& s) { return s.Select([](int v) { return v * 10; }); },
                                   {10, 20, 30, 40, 50, 60},
                                   false},
                      OperatorCase{"Take", [](const auto& s) { return s.Take(2); }, {1, 2}, true},
                      OperatorCase{"TakeNone", [](const auto& s) { return s.Take(0); }, {}, true},
                      OperatorCase{"Skip", [](const auto& s) { return s.Skip(4); }, {5, 6}, false},
                      OperatorCase{"First", [](const auto& s) { return s.First(); }, {1}, true},
                      OperatorCase{"Chain",
                                   [](const auto& s) {
                                       // Of 1 to 6 the filter keeps 1, 3 and 5, Skip drops the 1,
                                       // and Take ends the chain at 3.
                                       return s.Where([](int v) { return v % 2 == 1; }).Skip(1).Take(1);
                                   },
                                   {3},
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Observable, SelectMayChangeTheValueType) {
    Subject<int> source;
    std::vector<std::string> seen;
    source.AsObservable()
        .Select([](int v) { return std::to_string(v) + "!"; })
        .Subscribe([&](const std::string& s) { seen.push_back(s); });
    source.OnNext(4);
    EXPECT_EQ(seen, std::vector<std::string>{"4!"});
}

TEST(Observable, EachSubscriptionCountsOnItsOwn) {
    Subject<int> source;
    // One stream is subscribed twice. The count belongs to the subscription and not to the stream,
    // so late, which joins after the 1, still gets two values of its own: 2 and 3.
    const auto firstTwo = source.AsObservable().Take(2);
    Recorder early;
    Recorder late;
    early.Watch(firstTwo);
    source.OnNext(1);
    late.Watch(firstTwo);
    source.OnNext(2);
    source.OnNext(3);

    EXPECT_EQ(early.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(late.values, (std::vector<int>{2, 3}));
}

TEST(Observable, DisposingTheHandleStopsDeliveryAndLeavesTheSource) {
    Subject<int> source;
    Recorder recorder;
    // The predicate lets everything through. It is there to put an operator between the handle and
    // the source, so that Dispose has to reach through it.
    const auto handle = recorder.Watch(source.AsObservable().Where([](int) { return true; }));
    source.OnNext(1);
    handle->Dispose();
    source.OnNext(2);

    EXPECT_EQ(recorder.values, std::vector<int>{1});
    EXPECT_FALSE(source.HasObservers());
}

TEST(Observable, DroppingTheHandleKeepsTheSubscription) {
    Subject<int> source;
    Recorder recorder;
    recorder.Watch(source.AsObservable().Select([](int v) { return v + 1; }));
    source.OnNext(1);
    EXPECT_EQ(recorder.values, std::vector<int>{2});
}

TEST(Observable, SubscriberMayDisposeItselfWhileReceiving) {
    Subject<int> source;
    std::vector<int> seen;
    DisposablePtr handle;
    // The lambda captures handle by reference because handle is assigned only once Subscribe
    // returns. The 1 is skipped, the 2 is recorded and ends the subscription, and the 3 finds
    // nobody.
    handle = source.AsObservable().Skip(1).Subscribe([&](int v) {
        seen.push_back(v);
        handle->Dispose();
    });
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(Observable, TakeEndsASourceThatCompletesItWhileBeingSubscribed) {
    int sourceDisposed = 0;
    // All three values are emitted before the function returns its Disposable, so Take(1)
    // completes while there is no handle to dispose yet. It must ignore 2 and 3 and dispose the
    // handle as soon as it gets it, which makes sourceDisposed 1.
    const auto eager = Observable<int>::Create([&](const Observer<int>& observer) {
        for (int v = 1; v <= 3; ++v) {
            observer.onNext(v);
        }
        return Disposable::Create([&] { ++sourceDisposed; });
    });
    Recorder recorder;
    recorder.Watch(eager.Take(1));

    EXPECT_EQ(recorder.values, std::vector<int>{1});
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(sourceDisposed, 1);
}

TEST(Observable, ValueOnlyConstructorMakesAStreamThatNeverCompletes) {
    // The function given to this constructor receives an onNext callback and nothing else, so it
    // has no means to signal completion.
    const Observable<int> seven([](const std::function<void(const int&)>& onNext) {
        onNext(7);
        return Disposable::Empty();
    });
    Recorder recorder;
    recorder.Watch(seven);
    EXPECT_EQ(recorder.values, std::vector<int>{7});
    EXPECT_EQ(recorder.completions, 0);
}

TEST(Observable, NegativeCountsAreRejected) {
    Subject<int> source;
    // The exception comes from the call to Take itself, with no subscription made.
    EXPECT_THAT([&] { source.AsObservable().Take(-1); },
                ThrowsMessage<std::invalid_argument>(StrEq("Take count must not be negative")));
    EXPECT_THROW(source.AsObservable().Skip(-1), std::invalid_argument);
}

}  // namespace
