/*
 * Checks that disposing runs an action at most once, and that a group passes disposal on to its
 * items, including items that arrive late. The group tests count disposals through handles made by
 * Counted.
 */
#include <gtest/gtest.h>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"

namespace {

using sixages::Disposable;
using sixages::DisposablePtr;

TEST(Disposable, CreateRunsItsActionOnlyOnTheFirstDispose) {
    int runs = 0;
    const auto disposable = Disposable::Create([&] { ++runs; });
    disposable->Dispose();
    disposable->Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(Disposable, ActionThatDisposesItsOwnHandleRunsOnce) {
    int runs = 0;
    DisposablePtr self;
    // The handle is captured by reference because it is assigned only after the lambda is built.
    // The inner Dispose must find the action already spent, or it would recurse without end.
    self = Disposable::Create([&] {
        ++runs;
        self->Dispose();
    });
    self->Dispose();
    EXPECT_EQ(runs, 1);
}

class CompositeDisposable : public ::testing::Test {
protected:
    DisposablePtr Counted() {
        return Disposable::Create([this] { ++disposed_; });
    }

    sixages::CompositeDisposable group_;
    int disposed_ = 0;
};

TEST_F(CompositeDisposable, DisposeEndsEveryItemAndEachOneAddedLater) {
    group_.Add(Counted());
    group_.Add(Counted());
    group_.Dispose();
    EXPECT_EQ(disposed_, 2);
    EXPECT_TRUE(group_.IsDisposed());

    group_.Add(Counted());
    EXPECT_EQ(disposed_, 3);
    EXPECT_EQ(group_.Count(), 0u);
}

TEST_F(CompositeDisposable, ClearEndsTheItemsButKeepsTheGroupOpen) {
    group_.Add(Counted());
    group_.Clear();
    EXPECT_EQ(disposed_, 1);

    group_.Add(Counted());
    // Still 1: unlike Dispose, Clear leaves the group accepting items without ending them.
    EXPECT_EQ(disposed_, 1);
    EXPECT_EQ(group_.Count(), 1u);
    EXPECT_FALSE(group_.IsDisposed());
}

TEST_F(CompositeDisposable, ItemAddedWhileDisposingIsDisposedToo) {
    // The outer action does not count itself, so the single disposal comes from the item it adds
    // while the group is being disposed.
    group_.Add(Disposable::Create([this] { group_.Add(Counted()); }));
    group_.Dispose();
    EXPECT_EQ(disposed_, 1);
}

}  // namespace
